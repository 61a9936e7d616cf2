#pragma once
// The slide show: slides of a picture and a text, advanced by the next button (or the back
// key) with a cross-fade, and an action run once the window has closed. During the
// tutorial's cutscene each slide shown and each next pressed is reported.
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "gameplay/hints/SlideData.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/views/Blocker.h"

class InfoWindow final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "InfoWindow"; }

  // "Data": std::vector<SlideData>, required. "CloseAction": std::function<void()>.
  static constexpr const char* DataKey = "Data";
  static constexpr const char* NeedSubscriptionKey = "NeedSubscription";
  static constexpr const char* CloseActionKey = "CloseAction";

  engine::Handle<AnimatedButton> _nextButton;
  engine::Handle<engine::SpriteBase> _background;
  engine::Handle<engine::SpriteBase> _picture;
  engine::Handle<Tarnwick::UI::Text> _text;

  int SlideCounter() const { return _slideCounter; }
  int SlideCount() const { return static_cast<int>(_data.size()); }
  bool IsChangingSlide() const { return _changing.IsActive(); }

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void PlayAnimationOpen(View* previousView) override;
  void PlayAnimationClose(View* nextView) override;
  void BackPressed() override;

 private:
  void ShowSlide(int index);
  void ChangeSlide();
  void LogAnalyticsOnOpen();
  void LogAnalyticsOnNext();

  int _slideCounter = 0;
  engine::Handle<engine::Transform> _transform;
  std::vector<SlideData> _data;
  [[maybe_unused]] bool _needShowSubscription = false;
  std::function<void()> _closeAction;
  float _openTime = 0;
  engine::Sequence _animation;
  engine::Sequence _changing;
  engine::Handle<Tarnwick::UI::Blocker> _blocker;
};
