/*
 * Moves the level map's content inside its viewport. Update passes the press state and the touch
 * to Step: a press turns the touch's change since the previous frame into a bounded movement, and
 * a release hands over to NormalizePosition, which eases the content back from beyond an end or
 * lets the last movement die away. Both paths share _deltaTouchPosition, so the last dragged step
 * is the speed the glide starts with. OnDown seeds the touch positions that a pressed Step
 * measures from. Content no taller than the viewport is locked, and Step then does nothing.
 */
#include "screens/main/LevelSelect.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/SpriteCamera.h"
#include "screens/GamePage.h"
#include "screens/startup/LoadingPage.h"
#include "ui/core/CameraAnchor.h"
#include "ui/core/CameraManager.h"
#include "ui/views/PageManager.h"

namespace {
void Warn(const engine::Behaviour& b, const char* what) {
  engine::Log::Error(engine::Str("[", b.TypeName(), "] ", b.gameObject()->name(), " has no ", what));
}
}  // namespace

void RegisterLevelSelect() {
  engine::ComponentRegistry::Register<LevelSelectContainer>(
      "LevelSelectContainer", [](engine::FieldTable<LevelSelectContainer>& t) {
        t.Field("_size", &LevelSelectContainer::_size)
            .Field("_anchor", &LevelSelectContainer::_anchor)
            .Field("_levelsTransforms", &LevelSelectContainer::_levelsTransforms);
      });
  engine::ComponentRegistry::Register<LevelSelectScroll>(
      "LevelSelectScroll", [](engine::FieldTable<LevelSelectScroll>& t) {
        t.Field("_size", &LevelSelectScroll::_size)
            .Field("_container", &LevelSelectScroll::_container)
            .Field("_backgroundTransform", &LevelSelectScroll::_backgroundTransform)
            .Field("_registerPressFromChildren", &LevelSelectScroll::_registerPressFromChildren);
      });
  engine::ComponentRegistry::Register<LevelButton>("LevelButton", [](engine::FieldTable<LevelButton>& t) {
    t.Field("_levelIndex", &LevelButton::_levelIndex);
  });
}

// --- the content ---------------------------------------------------------------------

float LevelSelectContainer::TopBoundY() const {
  return transform()->localPosition().y + _size.y * 0.5f;
}

float LevelSelectContainer::BottomBoundY() const {
  return transform()->localPosition().y - _size.y * 0.5f;
}

void LevelSelectContainer::Awake() {
  // The handler keeps a handle instead of this, so a raise that finds the container gone does
  // nothing.
  engine::Handle<LevelSelectContainer> self(this);
  _resolutionSub = LoadingPage::ScreenResolutionChanged.Add([self] {
    if (LevelSelectContainer* c = self.Get()) c->OnScreenResolutionChanged();
  });
}

void LevelSelectContainer::OnDestroy() {
  LoadingPage::ScreenResolutionChanged.Remove(_resolutionSub);
}

void LevelSelectContainer::OnScreenResolutionChanged() {
  // The height and the anchor's scale take the same factor, which keeps the computed bounds in
  // step with the art: a height of 20 becomes 17.
  _size.y *= kNarrowScale;
  if (engine::GameObject* anchor = _anchor.Get()) {
    engine::Transform* t = anchor->transform();
    t->SetLocalScale(t->localScale() * kNarrowScale);
  }
}

// --- the viewport --------------------------------------------------------------------

engine::Transform* LevelSelectScroll::ContainerTransform() const {
  LevelSelectContainer* c = _container.Get();
  return c ? c->transform() : nullptr;
}

float LevelSelectScroll::ContainerHeight() const {
  LevelSelectContainer* c = _container.Get();
  return c ? c->Height() : 0;
}

float LevelSelectScroll::ContainerRelativePosition() const {
  engine::Transform* t = ContainerTransform();
  if (!t) return 0;
  // With content 30 high in a viewport of 10, y runs from -10 (top ends meet) to 10 (bottom ends
  // meet), so y = -5 gives 0.25.
  return engine::Mathf::InverseLerp(MinContainerY(), MaxContainerY(), t->localPosition().y);
}

void LevelSelectScroll::SetContainerRelativePosition(float value) {
  engine::Transform* t = ContainerTransform();
  if (!t) return;
  // Places the content directly, without the rubber band of a drag; the clamp keeps both ends from
  // leaving a gap. x is reset to 0 and z is kept.
  const float y = engine::Mathf::Lerp(MinContainerY(), MaxContainerY(), engine::Mathf::Clamp01(value));
  t->SetLocalPosition({0, y, t->localPosition().z});
}

engine::Vector3 LevelSelectScroll::ContainerLocalPosition() const {
  engine::Transform* t = ContainerTransform();
  return t ? t->localPosition() : engine::Vector3{0, 0, 0};
}

void LevelSelectScroll::SetContainerLocalPosition(engine::Vector3 m) {
  engine::Transform* t = ContainerTransform();
  LevelSelectContainer* c = _container.Get();
  if (!t || !c) return;
  if (IsContainerLocked()) {
    t->SetLocalPosition({0, 0, 0});
    return;
  }
  const float top = c->TopBoundY(), bottom = c->BottomBoundY();
  // Beyond either end a movement counts half. With content 30 high, a viewport of 10 and y = -12,
  // the top edge is at 3, below the viewport's 5, so a movement of -1 becomes -0.5.
  if (top < TopBoundY() || bottom > BottomBoundY()) m.y *= 0.5f;
  // Tested after the halving. A step that would carry an edge over the centre is dropped whole,
  // not shortened to fit.
  if (top + m.y < 0 || bottom + m.y > 0) return;
  t->SetLocalPosition(t->localPosition() + m);
}

void LevelSelectScroll::NormalizePosition(float deltaTime) {
  engine::Transform* t = ContainerTransform();
  LevelSelectContainer* c = _container.Get();
  if (!t || !c || IsContainerLocked()) return;
  engine::Vector3 p = t->localPosition();
  // The share of the remaining distance covered in this frame: at 0.02 s it is 0.1, so a gap of 2
  // shrinks to 1.8.
  const float rate = deltaTime * kEaseRate;
  if (c->BottomBoundY() > BottomBoundY()) {
    p.y = engine::Mathf::Lerp(p.y, MaxContainerY(), rate);
    t->SetLocalPosition(p);
    // Without this the leftover glide would resume once the content is back inside and could push
    // it out again.
    KineticStop();
  } else if (c->TopBoundY() < TopBoundY()) {
    p.y = engine::Mathf::Lerp(p.y, MinContainerY(), rate);
    t->SetLocalPosition(p);
    KineticStop();
  } else if (_deltaTouchPosition.y != 0) {
    // The glide slows before it moves: at a rate of 0.1 a last step of 1 moves the content by 0.9,
    // then by 0.81.
    _deltaTouchPosition.y = engine::Mathf::Lerp(_deltaTouchPosition.y, 0, rate);
    SetContainerLocalPosition(_deltaTouchPosition);
  }
}

void LevelSelectScroll::Start() {
  if (!_container) Warn(*this, "content (_container)");
  const int screenHeight = engine::Screen::height();
  // The drag threshold of kDragPixels converted to world units: 2000 pixels showing a height of 10
  // give 0.1. With no screen height it stays 0.
  if (screenHeight > 0)
    _delta = Tarnwick::UI::CameraManager::GetScreenSizeInWorldPoints(0).y * kDragPixels / screenHeight;
  float pixel = 0;
  if (engine::SpriteCamera* cam = UiCamera()) pixel = cam->orthographicPixelSize();
  const float d =
      Tarnwick::UI::CameraAnchor::TopBorder() * pixel - Tarnwick::UI::CameraAnchor::BottomBorder() * pixel;
  // The content moves down by the safe-area difference while the touch area stays put.
  if (engine::BoxCollider* box = Collider()) box->center = {0, d, box->center.z};
  // The y set in the template is replaced, not shifted; without a UI camera the difference is 0
  // and the viewport lands at y = 0.
  engine::Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, -d, p.z});
}

void LevelSelectScroll::OnDown(const Tarnwick::UI::InputTouch&) {
  const engine::Vector2 t = TouchPosition();
  // The start position follows the finger from frame to frame, while the down position stays for
  // the whole drag so that its full length can be measured.
  _startTouchPosition = t;
  _downTouchPosition = {t.x, t.y, 0};
}

void LevelSelectScroll::Step(bool pressed, engine::Vector2 touch, float deltaTime) {
  if (IsContainerLocked()) return;
  if (pressed) {
    _deltaTouchPosition = {0, touch.y - _startTouchPosition.y, 0};
    // Measured from where the press began, so a slow drag counts too: with a threshold of 0.1,
    // five steps of 0.02 in one direction reach it.
    if (std::fabs(_downTouchPosition.y - touch.y) >= _delta && !Moved.Empty()) {
      Moved.Raise();
      Moved.Clear();
    }
    SetContainerLocalPosition(_deltaTouchPosition);
    _startTouchPosition = touch;
  } else {
    NormalizePosition(deltaTime);
  }
  if (engine::Transform* back = _backgroundTransform.Get()) {
    engine::Vector3 b = back->localPosition();
    // Derived from the content's position each time, not added up, so the layer cannot drift. The
    // factor is negative: content at y = 7 puts the layer at y = -5.
    b.y = ContainerLocalPosition().y / kBackgroundFactor;
    back->SetLocalPosition(b);
  }
}

void LevelSelectScroll::Update() {
  Control::Update();
  // The zero touch is a filler; Step reads the touch only when pressed.
  Step(IsPressed, IsPressed ? TouchPosition() : engine::Vector2{0, 0}, engine::Time::deltaTime());
}

// --- a direct start ------------------------------------------------------------------

void LevelButton::Awake() {
  _button = GetComponent<Tarnwick::UI::Button>();
  Tarnwick::UI::Button* button = _button.Get();
  if (!button) {
    Warn(*this, "button");
    return;
  }
  // Copied once, so the click needs nothing from this component; changing _levelIndex after Awake
  // does not change the level that opens.
  const int level = _levelIndex;
  button->Click.Add([level] {
    Tarnwick::UI::BasePage::Open(Tarnwick::UI::Type::Of<GamePage>(),
                                 Tarnwick::UI::MakeViewParam("LevelIndex", level));
  });
}
