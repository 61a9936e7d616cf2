#pragma once
// The base of the popups that cover the whole screen. Instead of the plain popup's
// scale-in it fades its backdrop in, drops the content into place and slides the
// screen-anchored side panels in; while it is fully open the camera of the default layer
// is off, so the map or level behind it is not drawn for nothing.
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "screens/views/Popup.h"
#include "ui/core/CameraAnchor.h"

namespace Tarnwick::UI {

class FullscreenPopup : public Popup {
 public:
  static constexpr float kStepDuration = 0.2f;
  static constexpr float kTopDuration = 0.1f;
  // Where the parts start from on opening and go back to on closing.
  static constexpr float kContentY = 20.0f;
  static constexpr float kLeftOffsetX = -300.0f;
  static constexpr float kTopOffsetY = 200.0f;
  static constexpr float kRightOffsetX = 300.0f;

  engine::Handle<engine::SpriteBase> _background;
  engine::Handle<CameraAnchor> _leftAnchor;   // required
  engine::Handle<CameraAnchor> _topAnchor;    // optional
  engine::Handle<CameraAnchor> _rightAnchor;  // optional
  engine::Handle<engine::Transform> _content;
  float _leftOriginPosition = 0;
  float _topOriginPosition = 0;
  float _rightOriginPosition = 0;
  engine::Handle<engine::Transform> _transform;

  // The template fields every full-screen popup has; each subclass adds them to its table.
  template <typename T>
  static void AddFields(engine::FieldTable<T>& t) {
    t.Field("_container", &FullscreenPopup::_container)
        .Field("CloseButton", &FullscreenPopup::CloseButton)
        .Field("_background", &FullscreenPopup::_background)
        .Field("_leftAnchor", &FullscreenPopup::_leftAnchor)
        .Field("_topAnchor", &FullscreenPopup::_topAnchor)
        .Field("_rightAnchor", &FullscreenPopup::_rightAnchor)
        .Field("_content", &FullscreenPopup::_content);
  }

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void PlayAnimationOpen(View* previousView) override;
  void PlayAnimationClose(View* nextView) override;

 private:
  // A new animation first finishes the running one, so the completion the stack waits
  // on is never lost.
  void FinishRunningAnimation();
  static void SetDefaultCameraEnabled(bool enabled);

  engine::Sequence _sequence;
};

}  // namespace Tarnwick::UI
