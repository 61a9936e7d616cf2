#pragma once
// A headless app on the shipped assets, and clips made on the spot.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/TestSupport.h"

namespace music_test {

constexpr int kFrame = 44100 / 60;  // samples mixed per headless frame

inline engine::audio::AudioClipPtr Constant(int frames, float value, const char* name = "constant") {
  return engine::audio::AudioClip::Create(name, 1, 44100,
                                          std::vector<float>(static_cast<size_t>(frames), value));
}

class MusicTest : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app{""};
};

}  // namespace music_test
