/*
 * Fits a snapping carousel to the screen and moves it one cell per tap on either arrow button.
 * Awake wires the arrows, the selection event and the static resolution event, and OnDestroy takes
 * the static one back. InitSize lays out the touch area, arrows and masks from _size and runs
 * again when the resolution changes. Move locks the arrows and the Play button while its animation
 * runs, and each selection change decides which arrows are shown.
 */
#include "screens/customization/CharacterList.h"

#include <cmath>

#include "engine/Template.h"
#include "gameplay/GameplayHooks.h"
#include "screens/startup/LoadingPage.h"

void RegisterCharacterList() {
  engine::ComponentRegistry::Register<CharacterList>(
      "CharacterList", [](engine::FieldTable<CharacterList>& t) {
        t.Field("Container", &CharacterList::Container)
            .Field("Space", &CharacterList::Space)
            .Field("Interactively", &CharacterList::Interactively)
            .Field("_registerPressFromChildren", &CharacterList::_registerPressFromChildren)
            .Field("_scaleOffset", &CharacterList::_scaleOffset)
            .Field("_snapSpeed", &CharacterList::_snapSpeed)
            .Field("_scaleSpeed", &CharacterList::_scaleSpeed)
            .Field("_maxVelocity", &CharacterList::_maxVelocity)
            .Field("_contentVector", &CharacterList::_contentVector)
            .Field("_size", &CharacterList::_size)
            .Field("_container", &CharacterList::_container)
            .Field("_leftScrollMask", &CharacterList::_leftScrollMask)
            .Field("_rightScrollMask", &CharacterList::_rightScrollMask)
            .Field("_leftButton", &CharacterList::_leftButton)
            .Field("_rightButton", &CharacterList::_rightButton)
            .Field("_playButton", &CharacterList::_playButton)
            .Field("_anchor", &CharacterList::_anchor);
      });
}

// The guard keeps a second call from subscribing again, which would run each handler twice. The
// callbacks hold a handle instead of this, so one that fires after the list is gone does nothing.
void CharacterList::Awake() {
  if (_created) return;
  _created = true;
  engine::Handle<CharacterList> self(this);
  _resolution = LoadingPage::ScreenResolutionChanged.Add([self] {
    if (auto* l = self.Get()) l->ScreenResolutionChanged();
  });
  CalculateSizeBoxCollider();
  if (auto* b = _leftButton.Get())
    b->Click.Add([self] {
      if (auto* l = self.Get()) l->Move(true);
    });
  if (auto* b = _rightButton.Get())
    b->Click.Add([self] {
      if (auto* l = self.Get()) l->Move(false);
    });
  _selected = ChangedSelectedId.Add([self](int) {
    CharacterList* l = self.Get();
    if (!l) return;
    l->InitButtons(l->SelectedId);
    if (auto& text = GameplayHooks::Get().SetPlayButtonText) text(false);
  });
}

// The resolution event is static and outlives the list, so its subscription must be taken back
// here.
void CharacterList::OnDestroy() {
  LoadingPage::ScreenResolutionChanged.Remove(_resolution);
  SnapScrolling::OnDestroy();
}

void CharacterList::CalculateSizeBoxCollider() {
  engine::BoxCollider* box = BoxCollider();
  engine::Camera* camera = Camera();
  if (!box || !camera) return;
  const float w = camera->ViewRect().width;
  const float minX = Bounds().min().x;
  const float pixel = camera->pixelWidth() > 0 ? w / static_cast<float>(camera->pixelWidth()) : 0;
  const float borders =
      (Tarnwick::UI::CameraAnchor::LeftBorder() + Tarnwick::UI::CameraAnchor::RightBorder()) * pixel;
  // Widens the box to the view, less the borders converted from pixels to world units. With a
  // width of 6, a left edge at -3 and a view of 10, this gives 6 + (-5 + 3) * -2 = 10 before the
  // borders come off.
  box->size.x = box->size.x + (-0.5f * w - minX) * -2 - borders;
}

void CharacterList::InitSize() {
  if (engine::BoxCollider* box = BoxCollider()) {
    // The touch area is a fifth larger than the window: a _size of 6 by 3 gives 7.2 by 3.6.
    box->size.x = _size.x * 1.2f;
    box->size.y = _size.y * 1.2f;
  }
  // Hung from a screen edge, the carousel's content sits halfway to the screen's centre.
  if (engine::Transform* c = _container.Get(); c && _anchor) {
    if (engine::Camera* camera = Camera()) {
      engine::Vector3 p = c->localPosition();
      p.x = (camera->ViewRect().width * 0.5f + std::fabs(_anchor->transform()->localPosition().x)) * 0.5f;
      c->SetLocalPosition(p);
    }
  }
  float leftX = -0.5f * _size.x;
  if (auto* b = _leftButton.Get()) {
    engine::Vector3 p = b->LocalPosition();
    b->SetLocalPosition({leftX, p.y, p.z});
  }
  if (auto* b = _rightButton.Get()) {
    engine::Vector3 p = b->LocalPosition();
    b->SetLocalPosition({-leftX, p.y, p.z});
  }
  if (auto* mask = _leftScrollMask.Get()) {
    const float arrow = _leftButton ? _leftButton->Bounds().size().x : 0;
    // The mask's inner edge reaches arrow / 1.7 into the window. With leftX -3, a mask 4 wide and
    // an arrow 1.7 wide, x is -3 - 2 + 1 = -4, so the mask covers -6 to -2; the right mask mirrors
    // it at 4.
    const float x = leftX - 0.5f * mask->MeshSize().x + arrow / 1.7f;
    engine::Vector3 p = mask->LocalPosition();
    mask->SetLocalPosition({x, p.y, p.z});
    if (auto* right = _rightScrollMask.Get()) right->SetLocalPosition({-x, right->LocalPosition().y, p.z});
  }
}

// The first cell hides the left arrow and the last hides the right: with five cells, index 4
// leaves the left one alone.
void CharacterList::InitButtons(int index) {
  if (auto* b = _leftButton.Get()) b->gameObject()->SetActive(index != 0);
  if (auto* b = _rightButton.Get()) b->gameObject()->SetActive(Count() != index + 1);
}

void CharacterList::Move(bool isLeft) {
  const int bound = isLeft ? 0 : Count() - 1;
  if (SelectedId == bound) return;
  // Locked before the animation starts, so a second tap cannot start another step from a
  // SelectedId that is still changing.
  SetButtonsEnabled(false);
  engine::Handle<CharacterList> self(this);
  PlayMoveAnimation(
      isLeft ? SelectedId - 1 : SelectedId + 1,
      [self] {
        if (auto* l = self.Get()) l->SetButtonsEnabled(true);
      },
      0, 0.5f);
}

void CharacterList::SetButtonsEnabled(bool isEnabled) {
  _buttonsEnabled = isEnabled;
  for (auto* b : {_playButton.Get(), _rightButton.Get(), _leftButton.Get()})
    if (b) b->SetEnabled(isEnabled);
}

// Returns null for an index outside the list and for a cell of another type, so callers must
// check.
CharacterListElement* CharacterList::GetElementByIndex(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return dynamic_cast<CharacterListElement*>(Item(index));
}

void CharacterList::ScreenResolutionChanged() {
  if (engine::Transform* c = _container.Get()) c->SetLocalScale({0.85f, 0.85f, 0.85f});
  InitSize();
}

void CharacterList::SetCellVisible(Tarnwick::UI::ListElement* cell, bool visible) {
  // The carousel's window: a cell whose centre has left the touch area is not drawn, so the
  // row never spills over the rest of the screen.
  if (engine::Transform* c = Container.Get())
    visible = visible && std::fabs(c->localPosition().x + cell->LocalPosition().x) <= _size.x * 0.5f;
  if (auto* e = dynamic_cast<CharacterListElement*>(cell))
    e->SetVisible(visible);
  else
    SnapScrolling::SetCellVisible(cell, visible);
}
