#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "tools/synth/src/Score.h"

namespace synth {

// Reads the JSON score format (described in SynthMain.cpp). Every problem throws a
// ScoreError naming the field; nothing is guessed.
class ScoreParser {
 public:
  static Score Parse(const nlohmann::json& doc);
  static Score ParseText(const std::string& text);
  static Score ParseFile(const std::string& path);
};

}  // namespace synth
