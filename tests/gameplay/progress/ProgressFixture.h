#pragma once
// A headless application with its own data folder, the level assets of this folder and
// a count of every file write.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RemoteSettingsService.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "services/analytics/IAnalytics.h"
#include "support/TestSupport.h"

namespace progress_test {

class FakeRemote : public RemoteSettingsService {
 public:
  std::optional<int32_t> GetInt(const std::string& key) const override {
    auto it = values.find(key);
    // A missing key is reported as no value, which lets the caller's default apply.
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void FetchNow() override {}
  std::map<std::string, int32_t> values;
};

class EventLog : public IAnalytics {
 public:
  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override {
    names.push_back(eventName);
    // A missing parameter set is stored as an empty one, so names and params stay the same length
    // and share an index.
    params.push_back(param ? *param : AnalyticsParams{});
  }
  std::vector<std::string> names;
  std::vector<AnalyticsParams> params;
};

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(RR_TEST_DATA_DIR);
    engine::File::SetWriteInterruptForTests([this](const std::string& path) {
      ++writes[path];
      // Returning true lets the write go ahead; the hook just counts it.
      return true;
    });
  }
  // The hook captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { engine::File::SetWriteInterruptForTests(nullptr); }

  std::string Data(const std::string& relative) const { return app.dataDir() + "/Data/" + relative; }
  int WritesTo(const std::string& path) const {
    auto it = writes.find(path);
    return it == writes.end() ? 0 : it->second;
  }

  testing_support::HeadlessApp app;
  std::map<std::string, int> writes;
};

}  // namespace progress_test
