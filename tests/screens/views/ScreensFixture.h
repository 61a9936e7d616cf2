#pragma once
// A headless game with the tween engine running, English as the language and the
// game's own assets; helpers to load the language popup and to run time.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "harness/LayerWiring.h"
#include "screens/language/LanguagePopup.h"
#include "services/analytics/Analytics.h"
#include "support/TestSupport.h"
#include "ui/core/Recycler.h"
#include "ui/views/LayerManager.h"

namespace screens_test {

// Records every analytics event with its "window" parameter (empty when absent).
class RecordingAnalytics : public IAnalytics {
 public:
  struct Sent {
    std::string name, window;
  };
  std::vector<Sent> sent;
  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override {
    std::string window;
    if (param)
      if (const AnalyticsValue* v = param->Find("window"))
        if (auto* s = std::get_if<std::string>(v)) window = *s;
    sent.push_back({eventName, window});
  }
  int Count(const std::string& name, const std::string& window) const {
    int n = 0;
    for (const Sent& s : sent) n += s.name == name && s.window == window;
    return n;
  }
};

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Platform::SetDeviceLanguageForTests(engine::SystemLanguage::English);
    engine::RenderSystem::Install();
    engine::Tweens::Install();
    ConnectLayers();  // the settings' language is the localization module's
    Tarnwick::UI::Recycler::Instance();
    Tarnwick::UI::LayerManager::Instance();
    analytics = std::make_shared<RecordingAnalytics>();
    Analytics::RegisterProvider(analytics);
  }

  // A failing test shows what the game logged.
  void TearDown() override {
    if (HasFailure())
      for (const auto& e : log.entries()) std::cerr << "  log: " << e.message << "\n";
  }

  // Runs a loading routine frame by frame, as the start-up sequence does; each real
  // template takes a few frames, so loading every popup needs room to grow.
  void RunToEnd(engine::Routine routine, int maxFrames = 120) {
    auto handle = engine::Routines::Start(nullptr, std::move(routine));
    for (int i = 0; i < maxFrames && engine::Routines::IsRunning(handle); ++i) app.Step();
    ASSERT_FALSE(engine::Routines::IsRunning(handle));
  }

  // Loads the language popup from its row of the load hook's table.
  LanguagePopup* LoadLanguagePopup() {
    RunToEnd(Tarnwick::UI::BasePopup::Load<LanguagePopup>());
    return Tarnwick::UI::BasePopup::Get<LanguagePopup>();
  }

  void Seconds(float s) { app.Step(static_cast<int>(s * 60 + 0.5f)); }

  testing_support::HeadlessApp app{"Test"};
  testing_support::LogCapture log;
  std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace screens_test
