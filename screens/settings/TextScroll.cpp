/*
 * Slides a tall block behind a window, working in local coordinates where the window's centre is y
 * = 0 and the block is placed by its own centre. Unless the block is locked, Update takes one of
 * two paths: while pressed, it hands the finger's movement to MoveContainer; otherwise it runs the
 * automatic scroll and then the settling step. Both paths share _deltaTouchPosition, which holds
 * the last dragged step and becomes the glide after release.
 */
#include "screens/settings/TextScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "ui/core/CameraManager.h"

namespace {

// Share of the remaining distance covered per second: a 0.02 s frame closes 5 * 0.02 = 10% of it.
// Lerp clamps the factor, so a frame of 0.2 s or longer lands on the target and never beyond.
constexpr float kSettleRate = 5;

float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void RegisterTextScroll() {
  engine::ComponentRegistry::Register<TextScroll>("TextScroll", [](engine::FieldTable<TextScroll>& t) {
    t.Field("_size", &TextScroll::_size)
        .Field("_container", &TextScroll::_container)
        .Field("_velocity", &TextScroll::_velocity)
        .Field("_topMask", &TextScroll::_topMask)
        .Field("_bottomMask", &TextScroll::_bottomMask)
        .Field("AutoScroll", &TextScroll::AutoScroll);
  });
}

// Without a container the height is 0, which counts as locked for a window of positive height.
float TextScroll::Height() const {
  Tarnwick::UI::ListViewContainer* c = Container();
  return c ? c->_size.y : 0;
}

bool TextScroll::IsContainerLocked() const {
  return Height() <= _size.y;
}

engine::Vector3 TextScroll::ContainerLocalPosition() const {
  Tarnwick::UI::ListViewContainer* c = Container();
  return c ? c->LocalPosition() : engine::Vector3{};
}

// For a window of 10 and a block of 30, travel is 20 and y runs from -10 to 10, so y = 0 gives (0
// + 10) / 20 = 0.5. A block with no travel returns before the division.
float TextScroll::ContainerRelativePosition() const {
  const float travel = Height() - _size.y;
  if (travel <= 0) return 0;
  return std::clamp((ContainerLocalPosition().y - (_size.y - Height()) * 0.5f) / travel, 0.0f, 1.0f);
}

void TextScroll::SetContainerRelativePosition(float t) {
  Tarnwick::UI::ListViewContainer* c = Container();
  if (!c) return;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ch = Height(), vh = _size.y;
  c->SetLocalPosition({0, Lerp(vh / 2 - ch / 2, ch / 2 - vh / 2, t), c->LocalPosition().z});
}

// A locked block goes back to the centre whatever d is. A step that would cross the centre line is
// dropped whole, not shortened to fit.
void TextScroll::MoveContainer(engine::Vector3 d) {
  Tarnwick::UI::ListViewContainer* c = Container();
  if (!c) return;
  if (IsContainerLocked()) {
    c->SetLocalPosition({0, 0, 0});
    return;
  }
  const engine::Vector3 at = c->LocalPosition();
  const float top = at.y + Height() / 2, bottom = at.y - Height() / 2;
  // Resistance while an end is pulled into the window.
  if (top < TopBoundY() || bottom > BottomBoundY()) d.y *= 0.5f;
  // Neither edge may pass the window's centre line.
  if (top + d.y < 0 || bottom + d.y > 0) return;
  c->SetLocalPosition(at + d);
}

void TextScroll::Awake() {
  // A second pass would add another Down handler.
  if (_created) return;
  _created = true;
  engine::Handle<TextScroll> self(this);
  Down.Add([self] {
    if (TextScroll* s = self.Get()) s->AutoScroll = false;
  });
  const float w = _size.x, vh = _size.y;
  if (Tarnwick::UI::Mask* m = _topMask.Get()) {
    m->SetLocalPosition({0, vh * 0.5f, 0.5f});
    // Anchored by its lower side on the window's top edge, the mask spreads upward only and leaves
    // the window uncovered; the bottom mask mirrors it.
    m->Anchor = Tarnwick::Anchor::LowerCenter;
    m->SetMeshSize({w, vh * 4});
  }
  if (Tarnwick::UI::Mask* m = _bottomMask.Get()) {
    m->SetLocalPosition({0, -vh * 0.5f, 0.5f});
    m->Anchor = Tarnwick::Anchor::UpperCenter;
    m->SetMeshSize({w, vh * 4});
  }
}

void TextScroll::OnDown(const Tarnwick::UI::InputTouch& touch) {
  Control::OnDown(touch);
  _startTouchPosition = TouchPosition();
}

void TextScroll::Update() {
  Control::Update();
  if (!Container() || IsContainerLocked()) return;
  if (IsPressed) {
    const engine::Vector2 now = TouchPosition();
    // Movement since the previous frame, not since the press began, because the start point is
    // moved up to the finger below. A finger held still before release therefore leaves no glide.
    _deltaTouchPosition = {0, now.y - _startTouchPosition.y, 0};
    MoveContainer(_deltaTouchPosition);
    _startTouchPosition = now;
    return;
  }
  AutoScrollStep();
  SettleStep(engine::Time::deltaTime());
}

void TextScroll::AutoScrollStep() {
  if (!AutoScroll) return;
  // Computed afresh at each call, so a move that reaches the end raises ScrollComplete in the same
  // frame.
  auto bottom = [this] { return ContainerLocalPosition().y - Height() / 2; };
  if (_velocity > 0 && bottom() < BottomBoundY()) MoveContainer({0, _velocity, 0});
  if (bottom() >= BottomBoundY()) {
    AutoScroll = false;
    ScrollComplete.Raise();
  }
}

// Relies on Update having checked the container. An end pulled inside the window eases back to its
// edge and cancels the glide; only a block within its bounds glides on.
void TextScroll::SettleStep(float dt) {
  Tarnwick::UI::ListViewContainer* c = Container();
  engine::Vector3 at = c->LocalPosition();
  const float ch = Height(), vh = _size.y;
  const float top = at.y + ch / 2, bottom = at.y - ch / 2;
  if (bottom > BottomBoundY()) {
    at.y = Lerp(at.y, ch / 2 - vh / 2, dt * kSettleRate);
    c->SetLocalPosition(at);
    KineticStop();
  } else if (top < TopBoundY()) {
    at.y = Lerp(at.y, vh / 2 - ch / 2, dt * kSettleRate);
    c->SetLocalPosition(at);
    KineticStop();
  } else if (_deltaTouchPosition.y != 0) {
    _deltaTouchPosition.y = Lerp(_deltaTouchPosition.y, 0, dt * kSettleRate);
    MoveContainer(_deltaTouchPosition);
  }
}

void TextScroll::CalculateContainerSize() {
  Tarnwick::UI::ListViewContainer* c = Container();
  if (!c) return;
  engine::Vector3 lo = c->Position(), hi = lo;
  for (engine::Renderer* r : c->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    const engine::Bounds b = r->bounds();
    const engine::Vector3 s = b.size();
    // An empty renderer would otherwise stretch the box to wherever its bounds happen to lie.
    if (s.x == 0 && s.y == 0 && s.z == 0) continue;
    const engine::Vector3 bl = b.min(), bh = b.max();
    lo = {std::min(lo.x, bl.x), std::min(lo.y, bl.y), std::min(lo.z, bl.z)};
    hi = {std::max(hi.x, bh.x), std::max(hi.y, bh.y), std::max(hi.z, bh.z)};
  }
  const float screen = Tarnwick::UI::CameraManager::GetScreenSizeInWorldPoints(gameObject()->layer()).y;
  // Content 12 high on a screen 10 high gives 12 + 2 * 10 = 32.
  c->SetSize({hi.x - lo.x, hi.y - lo.y + 2 * screen});
}

void TextScroll::ShowContent(bool isShow) {
  Tarnwick::UI::ListViewContainer* c = Container();
  if (!c) return;
  for (engine::Renderer* r : c->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
    r->SetEnabled(isShow);
  for (engine::Collider2D* col : c->gameObject()->GetComponentsInChildren<engine::Collider2D>(true))
    col->SetEnabled(isShow);
  // Touches reach the views through box colliders, so those go with the 2D ones.
  for (engine::BoxCollider* col : c->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
    col->SetEnabled(isShow);
}
