#pragma once
// Offered after a hard-mode death while a restart is left: a rewarded video within ten
// seconds keeps the run on this planet (one restart used) and goes back to the map; the
// countdown's end or the back key loses the run through the finish popup.
#include <functional>

#include "engine/Object.h"
#include "screens/run/RadialProgressBar.h"
#include "screens/views/Popup.h"
#include "ui/core/Button.h"

class HardModeGameOverPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "HardModeGameOverPopup"; }

  // The outward calls, bound to the game's own; tests swap single entries.
  struct Calls {
    std::function<bool()> isMobilePlatform;
    std::function<bool()> isVideoAvailable;
    std::function<void(std::function<void(bool)>, std::function<void()>)> showVideo;
    std::function<void()> showNotAvailable;
    std::function<void()> openFinish;
    std::function<void()> openMapPage;
    std::function<void()> closeGame;
  };
  static Calls& Out();
  static void ResetCallsForTests();

  engine::Handle<RadialProgressBar> _radialProgressBar;
  engine::Handle<Tarnwick::UI::Button> _videoButton;

  void OnVideoButton();
  void OnVideoResult(bool success);
  // Whether this opening has been decided (revived or lost); later answers do nothing.
  bool IsDecided() const { return _decided; }

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseStart() override;
  void BackPressed() override;

 private:
  void LoseRun();
  bool _decided = false;
  engine::Subscription _timerSub;
};
