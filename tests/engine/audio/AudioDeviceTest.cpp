// Device mode on SDL's dummy driver: the callback thread mixes, the main thread reads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioFixtures.h"
#include "engine/audio/AudioFilter.h"
#include "engine/audio/Mixer.h"
#include "support/TestSupport.h"

namespace {

using audio_fixtures::Constant;
using engine::audio::Mixer;
using engine::audio::Voice;

// The audio thread writes these fields while the test thread reads them, so all of them are
// atomic.
class CountingFilter : public engine::audio::AudioFilter {
 public:
  void OnAudioFilterRead(float* data, int frames, int, int) override {
    calls.fetch_add(1);
    int seen = maxFrames.load();
    // Raises the maximum without a lock. A failed exchange reloads seen with the current value,
    // and the loop ends once the value is stored or frames is no longer larger.
    while (frames > seen && !maxFrames.compare_exchange_weak(seen, frames)) {
    }
    level.store(data[0]);
  }
  std::atomic<int> calls{0};
  std::atomic<int> maxFrames{0};
  std::atomic<float> level{0.0f};
};

// Polls every 2 ms and gives up after 5 seconds, so a stalled audio thread fails the test instead
// of hanging it.
template <typename Pred>
bool WaitFor(Pred pred) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class AudioDevice : public ::testing::Test {
 protected:
  // Has to run before a device is opened. The last argument overwrites an existing value, which
  // also restores the dummy driver after a test that chose another.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(AudioDevice, MixesOnTheAudioThread) {
  Mixer mixer;
  ASSERT_TRUE(mixer.OpenDevice());
  EXPECT_TRUE(mixer.deviceOpen());
  CountingFilter tap;
  Voice v = mixer.CreateVoice();
  v.SetClip(Constant(44100, 0.3f));
  v.SetLoop(true);
  v.SetFilter(&tap);
  v.Play();
  EXPECT_TRUE(v.isPlaying());
  ASSERT_TRUE(WaitFor([&] { return v.timeSamples() > 0 && tap.level.load() == 0.3f; }));
  EXPECT_GT(mixer.framesMixed(), 0);
  EXPECT_LE(tap.maxFrames.load(), Mixer::kMaxBlockFrames);

  // Pull mixing would be a second consumer of the command queue.
  {
    testing_support::LogCapture log;
    mixer.Mix(16);
    EXPECT_TRUE(log.Has("Mix called while the audio device is open"));
    for (float s : mixer.output()) ASSERT_EQ(s, 0.0f);
  }

  // Once SetFilter returns, the old tap is never called again.
  v.SetFilter(nullptr);
  const int calls = tap.calls.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  EXPECT_EQ(tap.calls.load(), calls);

  v.Pause();
  EXPECT_FALSE(v.isPlaying());
  // isPlaying() changes at once, but the audio thread still has to take the pause from the queue.
  // Reading the position before the flush could catch it while it is still moving.
  mixer.Flush();
  const int64_t held = v.timeSamples();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(v.timeSamples(), held);

  mixer.CloseDevice();
  EXPECT_FALSE(mixer.deviceOpen());
  // With the device closed, this command is carried out by the Mix call below on the test's own
  // thread.
  v.UnPause();
  mixer.Mix(100);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.3f) << "back in pull mode";
}

TEST_F(AudioDevice, ManyCommandsNeverDeadlock) {
  Mixer mixer;
  ASSERT_TRUE(mixer.OpenDevice());
  Voice v = mixer.CreateVoice();
  auto clip = Constant(100, 0.1f);
  // Far more than the queue holds, faster than the device drains it.
  for (int i = 0; i < 20000; ++i) {
    v.SetPitch(1.0f + (i % 7) * 0.01f);
    if (i % 100 == 0) v.PlayOneShot(clip);
  }
  mixer.Flush();
  // The last pass has i = 19999, which is 7 * 2857, so the remainder is 0 and the expected pitch
  // is 1.0.
  EXPECT_FLOAT_EQ(v.pitch(), 1.0f + (19999 % 7) * 0.01f);
}

TEST_F(AudioDevice, ReportsWhenThereIsNoDevice) {
  // Replaces the driver chosen in SetUp with an unknown one, so opening must fail.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing_support::LogCapture log;
  Mixer mixer;
  EXPECT_FALSE(mixer.OpenDevice());
  EXPECT_FALSE(mixer.deviceOpen());
  EXPECT_TRUE(log.Has("[Audio]"));
  Voice v = mixer.CreateVoice();
  v.SetClip(Constant(100, 0.1f));
  v.Play();
  mixer.Mix(10);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.1f) << "still usable in pull mode";
}

}  // namespace
