#pragma once
// A headless game with its own data folder, one analytics recorder for the whole program
// (services cannot be removed) and the platform hooks cleared between tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "platform/PlatformHooks.h"
#include "services/analytics/Analytics.h"
#include "support/TestSupport.h"

namespace social_test {

class RecordingAnalytics : public IAnalytics {
 public:
  struct Sent {
    std::string name;
    AnalyticsParams params;
  };
  std::vector<Sent> sent;
  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override {
    sent.push_back({eventName, param ? *param : AnalyticsParams()});
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Sent& s : sent) n += s.name == name;
    return n;
  }
  // The int parameter of the last event of that name; -1 when there is none.
  int LastInt(const std::string& name, const std::string& key) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->name == name)
        if (const AnalyticsValue* v = it->params.Find(key))
          if (auto* i = std::get_if<int32_t>(v)) return *i;
    return -1;
  }

  static RecordingAnalytics& Get() {
    static std::shared_ptr<RecordingAnalytics> recorder = [] {
      auto r = std::make_shared<RecordingAnalytics>();
      Analytics::RegisterProvider(r);
      return r;
    }();
    return *recorder;
  }
};

class SocialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformHooks::Get() = PlatformHooks();
    analytics = &RecordingAnalytics::Get();
    analytics->sent.clear();
  }
  void TearDown() override { PlatformHooks::Get() = PlatformHooks(); }

  testing_support::HeadlessApp app{"Test"};
  testing_support::LogCapture log;
  RecordingAnalytics* analytics = nullptr;
};

}  // namespace social_test
