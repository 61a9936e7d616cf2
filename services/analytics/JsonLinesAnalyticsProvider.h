#pragma once
// The desktop's analytics service: every event and tutorial step is appended as one
// JSON line to a file in the persistent data folder, so a tester can read what the
// game reported:
//   {"time":"2026-01-31T10:00:00Z","event":"level_loaded","params":{"levelindex":3}}
//   {"time":"...","event":"interstitial_shown"}            (no parameters: no "params")
//   {"time":"...","tutorial_step":2}
#include <string>

#include "services/analytics/IPrimaryAnalytics.h"

class JsonLinesAnalyticsProvider : public IPrimaryAnalytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // path: the file; empty means kFileName in the persistent data folder.
  explicit JsonLinesAnalyticsProvider(std::string path = "");

  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override;
  void ReportTutorialStep(int step) override;

  const std::string& path() const { return path_; }

  // The time stamp every line starts with: UTC, to the second.
  static std::string UtcNow();
  // Appends line and a line break to the file at path in one write; an empty path (no data
  // folder yet) or a failed write is logged once per warned flag and the line is dropped.
  static void AppendLine(const std::string& path, const std::string& line, bool& warned);

 private:
  std::string path_;
  bool warned_ = false;
};
