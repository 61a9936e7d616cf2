// Voices in pull mode: position, pitch, seek, loop, pause, stop and one-shots, read
// back through the mixed samples (ramp clips make every output value name its frame).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "AudioFixtures.h"
#include "engine/audio/Mixer.h"
#include "support/TestSupport.h"

namespace {

using audio_fixtures::Constant;
using audio_fixtures::Ramp;
using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using engine::audio::Mixer;
using engine::audio::Voice;

// Output is interleaved stereo holding only the latest Mix call: frame 3 has its left sample at
// index 6 and its right one at 7.
float Left(const Mixer& m, int frame) {
  return m.output()[2 * frame];
}
float Right(const Mixer& m, int frame) {
  return m.output()[2 * frame + 1];
}

// The expected position is framesMixed * clipRate / 44100 * pitch: 7350 output frames of a 22050
// Hz clip at pitch 1 advance it by 3675 frames.
struct AdvanceCase {
  int clipRate;
  float pitch;
  int framesMixed;
  int64_t expectedSamples;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of AdvanceCase.
void PrintTo(const AdvanceCase& c, std::ostream* os) {
  *os << c.clipRate << " Hz at pitch " << c.pitch << " for " << c.framesMixed << " frames";
}

class VoiceAdvance : public ::testing::TestWithParam<AdvanceCase> {};

// Positions count the clip's own frames: the rate ratio and the pitch both scale them.
TEST_P(VoiceAdvance, PositionInClipSamplesAfterPull) {
  const AdvanceCase c = GetParam();
  Mixer mixer;
  Voice v = mixer.CreateVoice();
  v.SetClip(Ramp(200000, c.clipRate));
  v.SetPitch(c.pitch);
  v.Play();
  // Pulling in blocks shows that the fractional position survives between calls. At half pitch a
  // block of 735 advances 367.5 frames; ten blocks give 3675, but would give 3670 if each block
  // dropped its fraction.
  for (int done = 0; done < c.framesMixed; done += 735) mixer.Mix(std::min(735, c.framesMixed - done));
  EXPECT_EQ(v.timeSamples(), c.expectedSamples);
  EXPECT_DOUBLE_EQ(v.time(), static_cast<double>(c.expectedSamples) / c.clipRate);
  EXPECT_TRUE(v.isPlaying());
}

// The largest expected position, 48000, stays well inside the 200000-frame clip, so no case runs
// into the end and isPlaying holds for all of them.
INSTANTIATE_TEST_SUITE_P(Rates, VoiceAdvance,
                         ::testing::Values(AdvanceCase{44100, 1.0f, 7350, 7350},
                                           AdvanceCase{44100, 0.5f, 7350, 3675},
                                           AdvanceCase{44100, 2.0f, 7350, 14700},
                                           AdvanceCase{22050, 1.0f, 7350, 3675},
                                           AdvanceCase{48000, 1.0f, 44100, 48000}));

TEST(Voice, HalfPitchInterpolatesBetweenFrames) {
  Mixer mixer;
  AudioClipPtr clip = Ramp(1000);
  Voice v = mixer.CreateVoice();
  v.SetClip(clip);
  v.SetPitch(0.5f);
  v.Play();
  mixer.Mix(100);
  const float* d = clip->data();
  for (int f = 0; f < 100; ++f) {
    // At half pitch, output frame f sits at clip position f / 2. Even frames hit a clip frame
    // exactly; odd ones fall midway, so frame 5 is the mean of clip frames 2 and 3.
    const int i = f / 2;
    const float expected = f % 2 == 0 ? d[i] : 0.5f * (d[i] + d[i + 1]);
    ASSERT_NEAR(Left(mixer, f), expected, 1e-6f) << "frame " << f;
    ASSERT_EQ(Left(mixer, f), Right(mixer, f)) << "mono plays on both sides";
  }
}

// Left and right differ in sign as well as size, so swapped or averaged channels would show. The
// clip has only two frames, which makes the third output frame silent.
TEST(Voice, StereoClipKeepsItsChannels) {
  Mixer mixer;
  Voice v = mixer.CreateVoice();
  v.SetClip(AudioClip::Create("lr", 2, 44100, {0.1f, -0.2f, 0.3f, -0.4f}));
  v.Play();
  mixer.Mix(3);
  EXPECT_FLOAT_EQ(Left(mixer, 0), 0.1f);
  EXPECT_FLOAT_EQ(Right(mixer, 0), -0.2f);
  EXPECT_FLOAT_EQ(Left(mixer, 1), 0.3f);
  EXPECT_FLOAT_EQ(Right(mixer, 1), -0.4f);
  EXPECT_FLOAT_EQ(Left(mixer, 2), 0.0f);  // ran out
}

TEST(Voice, SeekReadsBackAtOnceAndPlaysFromThere) {
  Mixer mixer;
  AudioClipPtr clip = Ramp(44100);
  Voice v = mixer.CreateVoice();
  v.SetClip(clip);
  v.SetTimeSamples(10000);
  // No Mix has run since the seek, so the getter has to report the requested position rather than
  // the last one mixed.
  EXPECT_EQ(v.timeSamples(), 10000) << "before the audio side has seen it";
  v.Play();
  mixer.Mix(100);
  EXPECT_EQ(Left(mixer, 0), clip->data()[10000]);
  EXPECT_EQ(v.timeSamples(), 10100);

  // Seconds, while playing.
  v.SetTime(0.5);
  // 0.5 s at 44100 Hz is frame 22050, readable at once even though the voice is playing.
  EXPECT_EQ(v.timeSamples(), 22050);
  EXPECT_DOUBLE_EQ(v.time(), 0.5);
  mixer.Mix(10);
  EXPECT_EQ(Left(mixer, 0), clip->data()[22050]);

  // Out of range clamps into the clip.
  v.SetTimeSamples(-5);
  EXPECT_EQ(v.timeSamples(), 0);
  v.SetTime(99.0);
  // The upper limit is the last frame, not the length: 44100 frames end at index 44099.
  EXPECT_EQ(v.timeSamples(), 44099);
}

// Neither the seek nor Play is remembered or fatal when there is no clip: the voice stays at 0 and
// does not count as playing.
TEST(Voice, SeekWithoutClipIsIgnored) {
  Mixer mixer;
  Voice v = mixer.CreateVoice();
  v.SetTime(1.0);
  v.Play();
  mixer.Mix(10);
  EXPECT_EQ(v.timeSamples(), 0);
  EXPECT_FALSE(v.isPlaying());
}

TEST(Voice, LoopWrapsAndOneTimePlayEnds) {
  Mixer mixer;
  AudioClipPtr clip = Ramp(1000);
  Voice looped = mixer.CreateVoice();
  looped.SetClip(clip);
  looped.SetLoop(true);
  looped.Play();
  // 2500 frames are two full passes of the 1000-frame clip plus 500. Output frame 1000 must be
  // clip frame 0 again, with no gap or repeated frame at the seam.
  mixer.Mix(2500);
  EXPECT_EQ(looped.timeSamples(), 500);
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_EQ(Left(mixer, 999), clip->data()[999]);
  EXPECT_EQ(Left(mixer, 1000), clip->data()[0]);
  EXPECT_EQ(Left(mixer, 2499), clip->data()[499]);

  Mixer mixer2;
  Voice once = mixer2.CreateVoice();
  once.SetClip(clip);
  once.Play();
  // The clip ends inside this single call, so the remaining 500 frames have to be filled with
  // zeros rather than left over or looped.
  mixer2.Mix(1500);
  EXPECT_EQ(Left(mixer2, 999), clip->data()[999]);
  for (int f = 1000; f < 1500; ++f) ASSERT_EQ(Left(mixer2, f), 0.0f) << f;
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.timeSamples(), 0) << "a finished clip rewinds";
}

TEST(Voice, PauseHoldsPositionAndUnpauseOrPlayResumes) {
  Mixer mixer;
  AudioClipPtr clip = Ramp(10000);
  Voice v = mixer.CreateVoice();
  v.SetClip(clip);
  v.Play();
  mixer.Mix(1000);
  v.Pause();
  EXPECT_FALSE(v.isPlaying());
  EXPECT_TRUE(v.isPaused());
  mixer.Mix(1000);
  EXPECT_EQ(v.timeSamples(), 1000);
  // Ramp frames are never zero, so a zero here can only mean that the paused voice added nothing.
  for (int f = 0; f < 1000; ++f) ASSERT_EQ(Left(mixer, f), 0.0f);

  v.UnPause();
  EXPECT_TRUE(v.isPlaying());
  mixer.Mix(500);
  // Playback continues with the very next frame after the last one heard, frame 999.
  EXPECT_EQ(Left(mixer, 0), clip->data()[1000]);
  EXPECT_EQ(v.timeSamples(), 1500);

  v.Pause();
  mixer.Mix(10);
  // Play on a paused voice acts like UnPause. A restart would put clip frame 0 into the output
  // instead of frame 1500.
  v.Play();  // resumes, does not restart
  mixer.Mix(10);
  EXPECT_EQ(Left(mixer, 0), clip->data()[1500]);
}

TEST(Voice, StopSilencesRewindsAndEndsOneShots) {
  Mixer mixer;
  AudioClipPtr clip = Ramp(10000);
  Voice v = mixer.CreateVoice();
  v.SetClip(clip);
  v.Play();
  // The one-shot still has 4000 frames left when Stop is called, so silence afterwards proves that
  // Stop ends one-shots as well as the clip.
  v.PlayOneShot(Constant(5000, 0.25f));
  mixer.Mix(1000);
  v.Stop();
  EXPECT_FALSE(v.isPlaying());
  // The rewind is visible before the next Mix, just as a seek is.
  EXPECT_EQ(v.timeSamples(), 0);
  mixer.Mix(100);
  for (int f = 0; f < 100; ++f) ASSERT_EQ(Left(mixer, f), 0.0f);
  v.Play();
  mixer.Mix(1);
  EXPECT_EQ(Left(mixer, 0), clip->data()[0]);
}

TEST(Voice, NewClipStopsAndRewinds) {
  Mixer mixer;
  Voice v = mixer.CreateVoice();
  v.SetClip(Ramp(10000));
  v.Play();
  mixer.Mix(500);
  // Twice the step makes frame 0 of this ramp 2e-4 instead of 1e-4, so the output tells which clip
  // is heard.
  AudioClipPtr other = Ramp(10000, 44100, 2e-4f);
  v.SetClip(other);
  EXPECT_FALSE(v.isPlaying());
  EXPECT_EQ(v.timeSamples(), 0);
  EXPECT_EQ(v.clip(), other);
  v.Play();
  mixer.Mix(1);
  EXPECT_EQ(Left(mixer, 0), other->data()[0]);
}

// The second one-shot starts 100 frames after the first and at half volume, so each output frame
// must be the sum of two different clip positions.
TEST(Voice, OneShotsOverlapAndLeaveTheClipAlone) {
  Mixer mixer;
  AudioClipPtr a = Ramp(300);
  AudioClipPtr b = Ramp(300, 44100, 1e-3f);
  Voice v = mixer.CreateVoice();
  v.PlayOneShot(a);
  EXPECT_TRUE(v.isPlaying()) << "one-shots count as playing";
  mixer.Mix(100);
  v.PlayOneShot(b, 0.5f);
  mixer.Mix(100);
  for (int f = 0; f < 100; ++f) {
    // At f = 0 this is frame 100 of the first clip plus half of frame 0 of the second.
    ASSERT_NEAR(Left(mixer, f), a->data()[100 + f] + 0.5f * b->data()[f], 1e-6f) << f;
  }
  // One-shots have positions of their own; the voice's clip and position stay empty and at 0.
  EXPECT_EQ(v.timeSamples(), 0);
  EXPECT_EQ(v.clip(), nullptr);
  // After 300 frames in total, the second one-shot has played 200 of its 300, which alone keeps
  // the voice playing.
  mixer.Mix(100);  // a ends at 300
  EXPECT_TRUE(v.isPlaying());
  mixer.Mix(100);  // b ends at 400
  EXPECT_FALSE(v.isPlaying());
}

// Three more one-shots are requested than a voice can hold. They all start on the same frame, so
// the sum counts the ones accepted.
TEST(Voice, OneShotsBeyondTheLimitAreDropped) {
  Mixer mixer;
  Voice v = mixer.CreateVoice();
  for (int i = 0; i < Mixer::kMaxOneShots + 3; ++i) v.PlayOneShot(Constant(100, 0.01f));
  mixer.Mix(1);
  EXPECT_NEAR(Left(mixer, 0), 0.01f * Mixer::kMaxOneShots, 1e-6f);
}

TEST(Voice, VolumeAndMuteScaleTheVoice) {
  Mixer mixer;
  Voice v = mixer.CreateVoice();
  v.SetClip(Constant(1000, 0.5f));
  v.SetVolume(0.5f);
  v.Play();
  mixer.Mix(1);
  EXPECT_FLOAT_EQ(Left(mixer, 0), 0.25f);
  v.SetMute(true);
  mixer.Mix(10);
  EXPECT_EQ(Left(mixer, 0), 0.0f);
  EXPECT_TRUE(v.isPlaying()) << "muted still plays";
  // One audible frame plus ten muted ones: muting affects the gain, not the position.
  EXPECT_EQ(v.timeSamples(), 11);
}

// Same calls, same samples, bit for bit: the headless game relies on it.
TEST(Mixer, PullModeIsDeterministic) {
  // Each run builds its own mixer, voices and clips, so two runs can agree only if the result
  // depends on nothing but the calls made.
  auto run = [] {
    Mixer mixer;
    auto* group = mixer.CreateGroup("Music", "MusicVolume");
    Voice music = mixer.CreateVoice();
    Voice sfx = mixer.CreateVoice();
    music.SetOutputGroup(group);
    music.SetClip(Ramp(30000));
    music.SetLoop(true);
    music.SetPitch(0.93f);
    music.Play();
    std::vector<float> all;
    std::vector<int64_t> positions;
    // The one-shot, the volume change and the seek all fall between pulls. The looped ramp also
    // wraps before the seek: 70 * 735 * 0.93 is about 47849 frames of a 30000-frame clip.
    for (int frame = 0; frame < 120; ++frame) {
      if (frame == 10) sfx.PlayOneShot(Constant(4000, 0.1f));
      if (frame == 40) mixer.SetFloat("MusicVolume", -6.0f);
      if (frame == 70) music.SetTime(0.25);
      mixer.MixFor(1.0 / 60.0);
      // The output has to be copied after every pull, since the next one replaces it.
      all.insert(all.end(), mixer.output().begin(), mixer.output().end());
      positions.push_back(music.timeSamples());
    }
    return std::make_pair(all, positions);
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.first.size(), 120u * 735u * 2u);
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

// At 144 fps a step is worth 306.25 output frames. Steps must therefore vary between 306 and 307,
// and the carried fraction must make 144 of them add up to exactly 44100.
TEST(Mixer, FrameClockCarriesTheFraction) {
  struct Case {
    double fps;
    int frames;
  };
  for (const Case c : {Case{60.0, 60}, Case{144.0, 144}, Case{30.0, 90}}) {
    Mixer mixer;
    Voice v = mixer.CreateVoice();
    // The longest case mixes three seconds, so a four-second ramp cannot end and its position can
    // be compared with the total.
    v.SetClip(Ramp(4 * 44100));
    v.Play();
    int64_t total = 0;
    int smallest = 1 << 30, largest = 0;
    for (int i = 0; i < c.frames; ++i) {
      const int n = mixer.MixFor(1.0 / c.fps);
      EXPECT_EQ(mixer.output().size(), static_cast<size_t>(n) * 2);
      total += n;
      smallest = std::min(smallest, n);
      largest = std::max(largest, n);
    }
    // Adding 0.5 before the cast rounds to nearest, so a tiny floating-point error cannot cost a
    // whole frame.
    const int64_t expected = static_cast<int64_t>(c.frames / c.fps * 44100 + 0.5);
    EXPECT_EQ(total, expected) << c.fps << " fps";
    EXPECT_EQ(mixer.framesMixed(), expected);
    EXPECT_EQ(v.timeSamples(), expected);
    EXPECT_LE(largest - smallest, 1) << c.fps << " fps";
  }
  Mixer mixer;
  // A step of no time, or a negative one, mixes nothing.
  EXPECT_EQ(mixer.MixFor(0.0), 0);
  EXPECT_EQ(mixer.MixFor(-1.0), 0);
}

TEST(Mixer, VoiceSlotsAreReusedWithFreshState) {
  testing_support::LogCapture log;
  Mixer mixer;
  std::vector<Voice> voices;
  // Filling every slot makes the next request fail, and later guarantees that a new voice can only
  // get the slot freed below.
  for (int i = 0; i < Mixer::kMaxVoices; ++i) voices.push_back(mixer.CreateVoice());
  Voice extra = mixer.CreateVoice();
  EXPECT_FALSE(extra.valid());
  EXPECT_TRUE(log.Has("voices are in use"));

  Voice& first = voices[0];
  // A handle only refers to a slot, so destroying the voice through one handle must invalidate its
  // copies too.
  Voice copy = first;
  first.SetClip(Ramp(5000));
  first.Play();
  mixer.Mix(1000);
  mixer.DestroyVoice(first);
  EXPECT_FALSE(first.valid());
  EXPECT_FALSE(copy.valid()) << "copies of a destroyed handle go stale";
  copy.Play();  // harmless

  Voice reused = mixer.CreateVoice();
  ASSERT_TRUE(reused.valid());
  // The previous owner was playing at position 1000 with a clip set; none of that may leak into
  // the new voice.
  EXPECT_FALSE(reused.isPlaying());
  EXPECT_EQ(reused.timeSamples(), 0);
  EXPECT_EQ(reused.clip(), nullptr);
  mixer.Mix(10);
  EXPECT_EQ(Left(mixer, 0), 0.0f);
}

// The mixer holds on to the clips it plays, and lets go once it is done with them.
TEST(Mixer, KeepsClipsAliveOnlyWhileInUse) {
  Mixer mixer;
  Voice v = mixer.CreateVoice();
  AudioClipPtr shot = Constant(500, 0.2f);
  AudioClipPtr music = Ramp(5000);
  // Weak references watch the clips without owning them. Both shared pointers are moved into the
  // calls below, so from then on only the mixer side can keep the clips alive.
  std::weak_ptr<const AudioClip> shotRef = shot, musicRef = music;
  v.PlayOneShot(std::move(shot));
  v.SetClip(std::move(music));
  v.Play();
  mixer.Mix(100);
  EXPECT_FALSE(shotRef.expired());
  EXPECT_FALSE(musicRef.expired());
  // The ramp is built anew for comparison because the original pointer has been moved away.
  EXPECT_NEAR(Left(mixer, 99), 0.2f + Ramp(5000)->data()[99], 1e-6f);
  // 600 frames in total pass the end of the 500-frame one-shot, and its clip must be released
  // within this same call.
  mixer.Mix(500);
  EXPECT_TRUE(shotRef.expired()) << "finished one-shot";
  v.SetClip(nullptr);
  // Clearing the clip does not free it at once; the next Mix is what lets go of it.
  EXPECT_FALSE(musicRef.expired()) << "the audio side may still be reading it";
  mixer.Mix(1);
  EXPECT_TRUE(musicRef.expired());
}

}  // namespace
