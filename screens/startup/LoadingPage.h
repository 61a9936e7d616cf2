#pragma once
// The first page: starts every service of the game in a fixed order, loads every
// registered view, fills the pool, waits for the network time and opens the first page
// (the game page at level 1 while the tutorial is not over, else the main page).
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/views/Page.h"
#include "text/component/Text.h"
#include "ui/views/ViewInterfaces.h"

class LoadingPage final : public Tarnwick::UI::Page, public Tarnwick::UI::ILoadingPage {
 public:
  const char* TypeName() const override { return "LoadingPage"; }

  static constexpr const char* kFirstStartKey = "FirstStart";
  static constexpr const char* kSessionKey = "Session";
  static constexpr float kHeadphonesFade = 1.0f;
  static constexpr float kTimePoll = 0.1f;
  // Screens narrower than this width-to-height ratio hear ScreenResolutionChanged.
  static constexpr float kNarrowRatio = 1.55f;

  engine::Handle<Tarnwick::UI::Text> _headphonesText;
  engine::Handle<engine::GameObject> _loadingIndicator;

  // Raised once at the end of loading on a narrow screen.
  static engine::Event<> ScreenResolutionChanged;
  static bool _timeLoaded;
  // Game time when the page started opening.
  static float _loadingStartTime;
  // A level the command line asks for: loading ends on its game page, not the main page (0: none).
  static int StartLevel;

  // The time-dependent starts, once the network-time request has ended either way.
  static void OnTimeLoaded();
  void CalculateScreenResolution();

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) override;

 private:
  engine::Routine Loading();
  bool _subscribed = false;
  engine::Subscription _firstPageSub;
};
