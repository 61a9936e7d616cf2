#pragma once
// What a file decoder hands to AudioClip: interleaved float PCM and its layout.
#include <string>
#include <vector>

namespace engine::audio::detail {

struct DecodedAudio {
  int channels = 0;
  int frequency = 0;
  std::vector<float> data;
};

}  // namespace engine::audio::detail
