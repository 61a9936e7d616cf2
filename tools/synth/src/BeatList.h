#pragma once
#include <nlohmann/json_fwd.hpp>

#include "tools/synth/src/Score.h"

namespace synth {

// The beat grid of a score for level authors: where each beat and section falls in time,
// in clip samples and as distance from the level's start point (x = music time × speed).
class BeatList {
 public:
  static constexpr double kRunnerSpeed = 12.0;  // the runner's original speed, units per second
  static nlohmann::json Make(const Score& score);
};

}  // namespace synth
