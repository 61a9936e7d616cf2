/*
 * Turns a text script into a list of key-down and key-up frames that strictly alternate and never
 * go back in time. Parse sends each line's times through ReadTime and its events through one local
 * helper that enforces both rules. Any parse error empties the list, so a partly read track is not
 * kept.
 */
#include "harness/InputTrack.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// "1.5" seconds or "90f" frames; false on anything else.
bool ReadTime(const std::string& word, int64_t& frame) {
  if (word.empty()) return false;
  const bool frames = word.back() == 'f';
  const std::string number = frames ? word.substr(0, word.size() - 1) : word;
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(number, &used);
  } catch (...) {
    return false;
  }
  // stod stops at the first character it cannot use, so the length check is what rejects "1.5x".
  // The 1e7 cap keeps the integer conversions in range.
  if (used != number.size() || !std::isfinite(value) || value < 0 || value > 1e7) return false;
  // Frame numbers are truncated and seconds rounded: "90.7f" is 90, "1.75" is 105.
  frame = frames ? static_cast<int64_t>(value)
                 : static_cast<int64_t>(std::llround(value * InputTrack::kFramesPerSecond));
  return true;
}

}  // namespace

bool InputTrack::Parse(const std::string& text, std::string& error) {
  _events.clear();
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  bool pressed = false;
  int64_t last = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    _events.clear();
    return false;
  };
  auto add = [&](int64_t frame, bool down) {
    // An equal frame is allowed, so a press may share its frame with the release before it.
    if (frame < last) return fail("time goes backwards");
    if (down == pressed) return fail(down ? "press while pressed" : "release while released");
    _events.push_back({frame, down});
    pressed = down;
    last = frame;
    return true;
  };
  while (std::getline(lines, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string verb, a, b, extra;
    if (!(words >> verb)) continue;
    words >> a >> b >> extra;
    int64_t at = 0, length = 0;
    if (verb == "press" || verb == "release") {
      if (a.empty() || !b.empty() || !ReadTime(a, at)) return fail("expected '" + verb + " TIME'");
      if (!add(at, verb == "press")) return false;
    } else if (verb == "tap") {
      if (a.empty() || !b.empty() || !ReadTime(a, at)) return fail("expected 'tap TIME'");
      if (!add(at, true) || !add(at + 1, false)) return false;
    } else if (verb == "hold") {
      if (b.empty() || !extra.empty() || !ReadTime(a, at) || !ReadTime(b, length))
        return fail("expected 'hold TIME LENGTH'");
      // "hold 4.0 0.5" goes down at frame 240 and up at 270; a zero length still holds for one
      // frame.
      if (!add(at, true) || !add(at + std::max<int64_t>(1, length), false)) return false;
    } else {
      return fail("unknown event '" + verb + "'");
    }
  }
  return true;
}

bool InputTrack::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream all;
  all << in.rdbuf();
  if (!Parse(all.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
