/*
 * Runs opening and closing as one tween sequence each. OnCreate records where the side panels
 * rest; opening moves every part to its start value at once and then tweens it back, and closing
 * plays the steps in the opposite order and parks the view. Each sequence ends in a callback that
 * reports completion to the base class. The default camera goes off only when opening has ended
 * and comes back before closing starts, so the scene behind is drawn whenever the backdrop is not
 * opaque.
 */
#include "screens/views/FullscreenPopup.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/LayerHelper.h"
#include "ui/core/CameraManager.h"
#include "ui/core/ShortcutExtensionsAnchor.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/TextExtensions.h"

namespace Tarnwick::UI {

void FullscreenPopup::OnCreate() {
  Popup::OnCreate();
  _transform = transform();
  // The offsets have to be read here, before the first opening overwrites them with the start
  // values. A panel that is not set keeps 0, which is never used because its tween is skipped too.
  if (CameraAnchor* left = _leftAnchor.Get())
    _leftOriginPosition = left->OffsetX();
  else
    engine::Log::Error(engine::Str("[FullscreenPopup] ", gameObject()->name(), " has no left anchor"));
  if (CameraAnchor* top = _topAnchor.Get()) _topOriginPosition = top->OffsetY();
  if (CameraAnchor* right = _rightAnchor.Get()) _rightOriginPosition = right->OffsetX();
}

void FullscreenPopup::FinishRunningAnimation() {
  // The field is emptied before Complete runs the callback, so a callback that starts another
  // animation finds no running one to finish a second time.
  engine::Sequence running = std::exchange(_sequence, engine::Sequence());
  if (running.IsActive()) running.Complete();
}

void FullscreenPopup::SetDefaultCameraEnabled(bool enabled) {
  engine::Camera* camera = CameraManager::GetCamera(LayerHelper::Default, false);
  // Where one camera draws the pages and the popups together, switching it off would hide
  // the popup as well: it stays on, and the popup's opaque backdrop covers the page.
  if (!camera || (static_cast<unsigned>(camera->cullingMask) & (1u << LayerHelper::Popup))) return;
  camera->SetEnabled(enabled);
}

void FullscreenPopup::PlayAnimationOpen(View*) {
  FinishRunningAnimation();
  engine::Transform* self = _transform ? _transform.Get() : transform();
  self->SetPosition({0, 0, self->position().z});
  engine::Transform* content = _content.Get();
  engine::SpriteBase* background = _background.Get();
  CameraAnchor* left = _leftAnchor.Get();
  CameraAnchor* top = _topAnchor.Get();
  CameraAnchor* right = _rightAnchor.Get();
  // The start values are set now and not by the tweens: the content waits for the fade and the
  // panels wait for the content, and until their turn they would stand at their resting places.
  if (content) {
    engine::Vector3 p = content->localPosition();
    content->SetLocalPosition({p.x, kContentY, p.z});
  }
  if (background) Tarnwick::Extensions::TextExtensions::SetAlpha(background, 0);
  if (left) left->SetOffsetX(kLeftOffsetX);
  if (top) top->SetOffsetY(kTopOffsetY);
  if (right) right->SetOffsetX(kRightOffsetX);

  engine::Sequence seq = engine::Tweens::Sequence();
  // Append waits for what came before, Join runs beside the last appended tween. With all parts
  // set, the fade takes 0 to 0.2 s, the content 0.2 to 0.4 s and the panels start at 0.4 s; the
  // top one arrives at 0.5 s, the sides at 0.6 s.
  if (background) seq.Append(ShortcutExtensionsSprite::DOFade(background, 1, kStepDuration));
  if (content) seq.Append(engine::TransformTweens::DOLocalMoveY(content, 0, kStepDuration));
  if (left) seq.Append(ShortcutExtensionsAnchor::DOOffsetMoveX(left, _leftOriginPosition, kStepDuration));
  if (top) seq.Join(ShortcutExtensionsAnchor::DOOffsetMoveY(top, _topOriginPosition, kTopDuration));
  if (right) seq.Join(ShortcutExtensionsAnchor::DOOffsetMoveX(right, _rightOriginPosition, kStepDuration));
  // The callback holds a handle and not this, because the popup may be destroyed before the
  // sequence ends.
  engine::Handle<FullscreenPopup> handle(this);
  seq.OnComplete([handle] {
    FullscreenPopup* popup = handle.Get();
    if (!popup) return;
    SetDefaultCameraEnabled(false);
    popup->CompleteAnimationOpen();
  });
  _sequence = seq;
}

void FullscreenPopup::PlayAnimationClose(View*) {
  FinishRunningAnimation();
  // Has to come before the fade-out, or the backdrop would turn transparent over a layer that is
  // not drawn.
  SetDefaultCameraEnabled(true);
  engine::Transform* content = _content.Get();
  engine::SpriteBase* background = _background.Get();
  CameraAnchor* left = _leftAnchor.Get();
  CameraAnchor* top = _topAnchor.Get();
  CameraAnchor* right = _rightAnchor.Get();

  engine::Sequence seq = engine::Tweens::Sequence();
  if (left) seq.Append(ShortcutExtensionsAnchor::DOOffsetMoveX(left, kLeftOffsetX, kStepDuration));
  if (top) seq.Join(ShortcutExtensionsAnchor::DOOffsetMoveY(top, kTopOffsetY, kTopDuration));
  if (right) seq.Join(ShortcutExtensionsAnchor::DOOffsetMoveX(right, kRightOffsetX, kStepDuration));
  if (content) seq.Append(engine::TransformTweens::DOLocalMoveY(content, kContentY, kStepDuration));
  if (background) seq.Append(ShortcutExtensionsSprite::DOFade(background, 0, kStepDuration));
  engine::Handle<FullscreenPopup> handle(this);
  seq.OnComplete([handle] {
    FullscreenPopup* popup = handle.Get();
    if (!popup) return;
    // Parked first, so the popup is off the screen by the time its closing is reported.
    ParkView(popup->_transform ? popup->_transform.Get() : popup->transform());
    popup->CompleteAnimationClose();
  });
  _sequence = seq;
}

void FullscreenPopup::OnDestroy() {
  _sequence.Kill();
  Popup::OnDestroy();
}

}  // namespace Tarnwick::UI
