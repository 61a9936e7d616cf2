// The tap on a voice's output, and the audio side's promise not to allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "AudioFixtures.h"
#include "engine/audio/Mixer.h"

namespace {
std::atomic<bool> gCountAllocations{false};
std::atomic<int> gAllocations{0};
}  // namespace

// Counts heap allocations made while the flag is up. The replacements pair malloc with
// free on purpose; GCC cannot see that they replace each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  if (gCountAllocations.load(std::memory_order_relaxed)) gAllocations.fetch_add(1);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}

namespace {

using audio_fixtures::Constant;
using audio_fixtures::Ramp;
using audio_fixtures::RecordingFilter;
using engine::audio::Mixer;
using engine::audio::Voice;

TEST(AudioFilter, SeesExactlyTheSamplesThatAreMixed) {
  Mixer mixer;
  auto* group = mixer.CreateGroup("Music", "MusicVolume");
  RecordingFilter tap(20000);
  Voice v = mixer.CreateVoice();
  v.SetOutputGroup(group);
  v.SetClip(Ramp(50000));
  v.SetPitch(0.8f);
  v.SetFilter(&tap);
  v.Play();
  std::vector<float> mixed;
  for (int i = 0; i < 6; ++i) {
    mixer.MixFor(1.0 / 60.0);
    mixed.insert(mixed.end(), mixer.output().begin(), mixer.output().end());
  }
  mixer.Mix(3000);  // longer than one block
  mixed.insert(mixed.end(), mixer.output().begin(), mixer.output().end());
  EXPECT_EQ(tap.samples, mixed);
  EXPECT_EQ(tap.channels, 2);
  EXPECT_EQ(tap.sampleRate, 44100);
  EXPECT_LE(tap.maxFrames, Mixer::kMaxBlockFrames);
}

// The tap comes before the group volume: a muted music group still drives what
// listens to the music. A stopped voice feeds it silence.
TEST(AudioFilter, TapsBeforeTheGroupAndHearsSilenceWhenIdle) {
  Mixer mixer;
  mixer.CreateGroup("Music", "MusicVolume");
  mixer.SetFloat("MusicVolume", -80.0f);
  RecordingFilter tap(10000);
  Voice v = mixer.CreateVoice();
  v.SetOutputGroup(mixer.FindGroup("Music"));
  v.SetClip(Constant(1000, 0.5f));
  v.SetFilter(&tap);
  v.Play();
  mixer.Mix(100);
  EXPECT_EQ(mixer.output()[0], 0.0f);
  ASSERT_EQ(tap.samples.size(), 200u);
  EXPECT_EQ(tap.samples[0], 0.5f);

  v.Stop();
  tap.samples.clear();
  const int callsBefore = tap.calls;
  mixer.Mix(100);
  EXPECT_EQ(tap.calls, callsBefore + 1);
  ASSERT_EQ(tap.samples.size(), 200u);
  for (float s : tap.samples) ASSERT_EQ(s, 0.0f);
}

TEST(AudioFilter, MayChangeTheSamplesAndCanBeRemoved) {
  Mixer mixer;
  RecordingFilter tap(10000);
  tap.gain = 0.5f;
  Voice v = mixer.CreateVoice();
  v.SetClip(Constant(1000, 0.5f));
  v.SetFilter(&tap);
  v.Play();
  mixer.Mix(1);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.25f);

  v.SetFilter(nullptr);
  const int calls = tap.calls;
  mixer.Mix(10);
  EXPECT_EQ(tap.calls, calls);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.5f);
}

TEST(AudioFilter, MixingDoesNotAllocate) {
  Mixer mixer;
  auto* group = mixer.CreateGroup("Music", "MusicVolume");
  RecordingFilter tap(0);
  std::vector<Voice> voices;
  for (int i = 0; i < 4; ++i) voices.push_back(mixer.CreateVoice());
  voices[0].SetClip(Ramp(100000));
  voices[0].SetOutputGroup(group);
  voices[0].SetFilter(&tap);
  voices[0].SetLoop(true);
  voices[0].Play();
  std::vector<float> out(2048 * 2);
  mixer.Mix(out.data(), 2048);  // settles the first commands

  // Commands of every kind waiting, then a mix with the counter on.
  auto clip = Constant(300, 0.1f);
  for (int i = 1; i < 4; ++i) voices[i].PlayOneShot(clip);
  voices[0].SetPitch(0.7f);
  voices[0].SetTime(0.3);
  voices[1].Stop();
  mixer.SetFloat("MusicVolume", -3.0f);
  gAllocations = 0;
  gCountAllocations = true;
  for (int i = 0; i < 10; ++i) mixer.Mix(out.data(), 2048);
  gCountAllocations = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_GT(tap.calls, 10);
}

}  // namespace
