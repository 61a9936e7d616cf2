#pragma once
// How long a level's soundtrack runs: from the beat list the synth writes beside the clip
// ("lengthSamples" at "sampleRate"), or by decoding the Ogg when there is no beat list.
#include <cstdint>
#include <string>

namespace levelcheck {

struct Soundtrack {
  int64_t lengthSamples = 0;
  int sampleRate = 0;
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(lengthSamples) / sampleRate : 0; }

  // The clip at a resource path ("Music/Levels/Hell/2") under the engine's resource
  // root; false with a message in error when neither file gives a length.
  static bool Find(const std::string& clip, Soundtrack& out, std::string& error);
};

}  // namespace levelcheck
