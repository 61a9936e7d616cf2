#pragma once
#include <stdexcept>
#include <string>

namespace synth {

// A score that cannot be rendered. The message names the JSON path of the field at fault
// ("lines.bass.notes: bad note name ..."), so the author knows where to look.
class ScoreError : public std::runtime_error {
 public:
  ScoreError(const std::string& field, const std::string& detail, const std::string& file = "")
      : std::runtime_error(Compose(file, field, detail)), field_(field), detail_(detail) {}
  const std::string& field() const { return field_; }
  const std::string& detail() const { return detail_; }

 private:
  static std::string Compose(const std::string& file, const std::string& field, const std::string& detail) {
    std::string s = file.empty() ? "" : file + ": ";
    if (!field.empty()) s += field + ": ";
    return s + detail;
  }
  std::string field_;
  std::string detail_;
};

}  // namespace synth
