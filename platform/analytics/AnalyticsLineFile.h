#pragma once
// The desktop stand-in of the analytics and attribution services: what each service would
// send is appended as one JSON line to "analytics.jsonl" in the data folder, the file the
// desktop analytics log has always written. Every line starts with "time" (UTC) and "sdk"
// (which service: "primary", "secondary", "attribution"); the rest names the kind:
//   {"time":"...","sdk":"primary","event":"level_loaded","params":{"levelindex":3}}
//   {"time":"...","sdk":"primary","event":"interstitial_shown"}       (by name alone)
//   {"time":"...","sdk":"primary","tutorial_step":2}
//   {"time":"...","sdk":"primary","session":"start"}                   (or "end")
//   {"time":"...","sdk":"primary","purchase":{"id":...,"type":...,"amount":...,"price":...,"currency":...}}
//   {"time":"...","sdk":"secondary","event":"x","label":"x","params":{...}}
//   {"time":"...","sdk":"attribution","milestone":"Day2Retention"}
// Keys and tokens never appear in the file.
#include <nlohmann/json.hpp>
#include <string>

class AnalyticsLineFile {
 public:
  // path: the file; empty means "analytics.jsonl" in the persistent data folder, looked up
  // at each write (the folder is known only once the application has started).
  explicit AnalyticsLineFile(std::string path = "") : path_(std::move(path)) {}

  // Appends {"time":..., "sdk":sdk} followed by the members of body, in their order.
  void Append(const std::string& sdk, const nlohmann::ordered_json& body);

  std::string Path() const;

 private:
  std::string path_;
  bool warned_ = false;
};
