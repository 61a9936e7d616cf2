// Long Ogg files stream: decoded ahead of the mixer on a thread, never whole. What the
// mixer plays from one must be the very samples of the same file decoded whole, through
// seeks back and forth, a loop's seam and a play to the end.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "AudioFixtures.h"
#include "engine/audio/Mixer.h"
#include "support/TestSupport.h"

namespace {

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using audio_fixtures::EncodeOgg;
using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using engine::audio::Mixer;
using engine::audio::Voice;

// A tone that changes all along, so a frame read from the wrong place shows, over some
// noise, so the file is about as dense as a soundtrack (a length its last page declares
// is only believed up to what the file's size could hold).
std::vector<float> Sweep(int frames, int channels, int frequency) {
  std::vector<float> out(static_cast<size_t>(frames) * channels);
  uint32_t seed = 12345;
  for (int f = 0; f < frames; ++f) {
    const double t = static_cast<double>(f) / frequency;
    for (int c = 0; c < channels; ++c) {
      seed = seed * 1664525u + 1013904223u;
      const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
      out[static_cast<size_t>(f) * channels + c] =
          0.4f * static_cast<float>(std::sin(2 * M_PI * (200 + 40 * t + 90 * c) * t)) + 0.3f * noise;
    }
  }
  return out;
}

struct Pair {
  AudioClipPtr streamed;
  AudioClipPtr whole;
};

// One file, loaded (so it streams) and decoded from memory (so it is whole).
Pair LoadBoth(const testing_support::TempDir& dir, int seconds, int channels, int frequency) {
  const std::vector<uint8_t> bytes =
      EncodeOgg(Sweep(seconds * frequency, channels, frequency), channels, frequency);
  WriteFile(dir / "long.ogg", bytes);
  return {AudioClip::Load(dir / "long.ogg"), AudioClip::FromMemory(bytes.data(), bytes.size(), "whole")};
}

TEST(StreamedClip, ReadsTheSameSamplesAsTheWholeDecodeInAnyOrder) {
  testing_support::TempDir dir;
  const int rate = 8000;
  Pair p = LoadBoth(dir, 30, 2, rate);
  ASSERT_NE(p.streamed, nullptr);
  ASSERT_NE(p.whole, nullptr);
  EXPECT_TRUE(p.streamed->streamed());
  EXPECT_FALSE(p.whole->streamed());
  EXPECT_EQ(p.streamed->data(), nullptr);
  ASSERT_EQ(p.streamed->samples(), p.whole->samples()) << "the declared length is the decoded one";
  EXPECT_EQ(p.streamed->channels(), 2);
  EXPECT_EQ(p.streamed->frequency(), rate);

  const int64_t n = p.whole->samples();
  // Front to back across the kept head, then jumps back and forth (each far outside
  // the ring), then the very end.
  const std::vector<std::pair<int64_t, int>> reads = {
      {0, 1000},      {60000, 9000}, {69000, 16384},   {200000, 5000},    {100, 200},
      {150000, 3000}, {70000, 1},    {n - 4000, 4000}, {5 * rate, 16384}, {n - 1, 1}};
  std::vector<float> got, want;
  for (auto [first, count] : reads) {
    got.assign(static_cast<size_t>(count) * 2, -9.0f);
    want.assign(got.size(), 0.0f);
    ASSERT_TRUE(p.streamed->ReadFrames(first, count, got.data(), true)) << first;
    ASSERT_TRUE(p.whole->ReadFrames(first, count, want.data(), true));
    ASSERT_EQ(got, want) << "frames from " << first;
  }
  // Out of range, or more than one read may ask for.
  EXPECT_FALSE(p.streamed->ReadFrames(n - 10, 11, got.data(), true));
  EXPECT_FALSE(p.streamed->ReadFrames(-1, 1, got.data(), true));
  got.resize(20000 * 2);
  EXPECT_FALSE(p.streamed->ReadFrames(0, 20000, got.data(), true));
}

// The audio thread cannot wait: a read the decoder has not reached is refused at once
// (the ring never runs more than a few seconds ahead of the reader) and answered once the
// decoder got there, with the same samples.
TEST(StreamedClip, WithoutWaitingAMissIsRefusedAtOnceAndServedOnceDecoded) {
  testing_support::TempDir dir;
  const int rate = 8000;
  Pair p = LoadBoth(dir, 30, 1, rate);
  ASSERT_TRUE(p.streamed && p.streamed->streamed());
  std::vector<float> got(2000), want(2000);
  auto poll = [&](int64_t first) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!p.streamed->ReadFrames(first, 2000, got.data(), false))
      if (std::chrono::steady_clock::now() > until) return false;
    return true;
  };
  EXPECT_FALSE(p.streamed->ReadFrames(25 * rate, 2000, got.data(), false)) << "far ahead of the decoder";
  ASSERT_TRUE(poll(25 * rate));
  ASSERT_TRUE(p.whole->ReadFrames(25 * rate, 2000, want.data(), true));
  EXPECT_EQ(got, want);
  // Back to the start, as a loop does: the kept head answers at once, and what follows
  // it comes without a wait for a reader that keeps asking.
  EXPECT_TRUE(p.streamed->ReadFrames(0, 2000, got.data(), false));
  ASSERT_TRUE(p.whole->ReadFrames(0, 2000, want.data(), true));
  EXPECT_EQ(got, want);
  ASSERT_TRUE(poll(100000));
  ASSERT_TRUE(p.whole->ReadFrames(100000, 2000, want.data(), true));
  EXPECT_EQ(got, want);
}

TEST(StreamedClip, ShortOggAndWavStayWhole) {
  testing_support::TempDir dir;
  const std::vector<uint8_t> bytes = EncodeOgg(Sweep(10 * 8000, 1, 8000), 1, 8000);
  WriteFile(dir / "short.ogg", bytes);
  AudioClipPtr clip = AudioClip::Load(dir / "short.ogg");
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->streamed());
  EXPECT_NE(clip->data(), nullptr);
}

// The mix in pull mode (headless) is the same, sample for sample, whether the clip
// streams or not: with a pitch that does not divide evenly, seeks while playing, and a
// loop over the seam; and a one-time play ends on the same frame.
TEST(StreamedClip, MixesExactlyLikeTheWholeClip) {
  testing_support::TempDir dir;
  const int rate = 22050;
  Pair p = LoadBoth(dir, 21, 1, rate);
  ASSERT_TRUE(p.streamed && p.streamed->streamed());
  const int64_t n = p.whole->samples();
  for (bool loop : {true, false}) {
    Mixer a, b;
    Voice va = a.CreateVoice(), vb = b.CreateVoice();
    va.SetClip(p.streamed);
    vb.SetClip(p.whole);
    for (Voice* v : {&va, &vb}) {
      v->SetLoop(loop);
      v->SetPitch(1.37f);
      v->Play();
    }
    auto mixBoth = [&](int frames, const char* what) {
      a.Mix(frames);
      b.Mix(frames);
      ASSERT_EQ(a.output(), b.output()) << what << (loop ? " looped" : " once");
      ASSERT_EQ(va.timeSamples(), vb.timeSamples()) << what;
      ASSERT_EQ(va.isPlaying(), vb.isPlaying()) << what;
    };
    for (int i = 0; i < 40; ++i) mixBoth(735, "from the start");
    for (Voice* v : {&va, &vb}) v->SetTimeSamples(n / 2);
    for (int i = 0; i < 10; ++i) mixBoth(1024, "after a seek ahead");
    for (Voice* v : {&va, &vb}) v->SetTimeSamples(n / 4);
    for (int i = 0; i < 10; ++i) mixBoth(1000, "after a seek back");
    for (Voice* v : {&va, &vb}) v->SetTimeSamples(n - 3000);
    for (int i = 0; i < 10; ++i) mixBoth(1024, "over the end");
    EXPECT_EQ(va.isPlaying(), loop);
  }
}

// A file damaged after its first seconds: the part before plays, the rest is silence,
// and nothing waits for frames that will never come.
TEST(StreamedClip, DamageLaterInTheFilePlaysAsSilence) {
  testing_support::TempDir dir;
  const int rate = 8000;
  std::vector<uint8_t> bytes = EncodeOgg(Sweep(25 * rate, 1, rate), 1, rate);
  AudioClipPtr whole = AudioClip::FromMemory(bytes.data(), bytes.size(), "whole");
  ASSERT_NE(whole, nullptr);
  // Cut a stretch out of the middle: the pages there are gone, the last page still
  // declares the whole length.
  bytes.erase(bytes.begin() + static_cast<long>(bytes.size() / 2),
              bytes.begin() + static_cast<long>(bytes.size() / 2 + bytes.size() / 8));
  WriteFile(dir / "cut.ogg", bytes);
  testing_support::LogCapture log;
  AudioClipPtr clip = AudioClip::Load(dir / "cut.ogg");
  ASSERT_NE(clip, nullptr);
  ASSERT_TRUE(clip->streamed());
  std::vector<float> got(1000, -9.0f), want(1000);
  ASSERT_TRUE(clip->ReadFrames(2 * rate, 1000, got.data(), true));
  ASSERT_TRUE(whole->ReadFrames(2 * rate, 1000, want.data(), true));
  EXPECT_EQ(got, want) << "before the damage";
  ASSERT_TRUE(clip->ReadFrames(clip->samples() - 1000, 1000, got.data(), true));
  EXPECT_EQ(got, std::vector<float>(1000, 0.0f)) << "after it";
}

}  // namespace
