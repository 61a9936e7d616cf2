// Mixer groups: decibel volumes, exposed parameters and routing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioFixtures.h"
#include "engine/audio/Mixer.h"
#include "support/TestSupport.h"

namespace {

using audio_fixtures::Constant;
using engine::audio::Mixer;
using engine::audio::MixerGroup;
using engine::audio::Voice;

// Gain follows 10^(dB / 20), so -20 dB gives 0.1 and +6.0206 dB doubles. At -80 dB and below the
// gain is exactly 0, not the 1e-4 the formula would give, while -79.9 dB is still faintly audible.
TEST(MixerGroup, DecibelsToLinearGain) {
  struct Case {
    float dB;
    float gain;
    float tolerance;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 0.0f},    {-6.0206f, 0.5f, 1e-4f}, {-6.02f, 0.5f, 1e-3f},
      {-20.0f, 0.1f, 1e-6f}, {6.0206f, 2.0f, 1e-3f},  {-79.9f, 1.0116e-4f, 1e-7f},
      {-80.0f, 0.0f, 0.0f},  {-200.0f, 0.0f, 0.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
  };
  // A tolerance of 0 demands an exact match, and a NaN result fails any comparison, so the last
  // case proves that NaN input turns into silence.
  for (const Case& c : cases) EXPECT_NEAR(MixerGroup::DbToLinear(c.dB), c.gain, c.tolerance) << c.dB << " dB";
}

// Both voices hold constant values, so one output sample is the sum of each clip value times its
// group's gain.
TEST(MixerGroup, ExposedParametersScaleTheirVoicesOnly) {
  Mixer mixer;
  MixerGroup* music = mixer.CreateGroup("Music", "MusicVolume");
  MixerGroup* sfx = mixer.CreateGroup("SFX", "SFXVolume");
  ASSERT_NE(music, nullptr);
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(mixer.FindGroup("SFX"), sfx);

  Voice m = mixer.CreateVoice();
  Voice s = mixer.CreateVoice();
  m.SetOutputGroup(music);
  s.SetOutputGroup(sfx);
  m.SetClip(Constant(100000, 0.4f));
  m.SetLoop(true);
  m.Play();
  s.SetClip(Constant(100000, 0.2f));
  s.Play();

  mixer.Mix(1);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.6f);

  // -6.0206 dB halves the music from 0.4 to 0.2; the effects voice keeps its own 0.2.
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
  mixer.Mix(1);
  EXPECT_NEAR(mixer.output()[0], 0.2f + 0.2f, 1e-5f);

  // Muting a group silences it without stopping the voice.
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
  mixer.Mix(1000);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.2f);
  EXPECT_TRUE(m.isPlaying());
  // Two single-frame mixes plus 1000 muted frames: the position moves on at zero gain.
  EXPECT_EQ(m.timeSamples(), 1002);
  float dB = 1.0f;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", &dB));
  EXPECT_EQ(dB, -80.0f);

  EXPECT_TRUE(mixer.SetFloat("MusicVolume", 0.0f));
  EXPECT_TRUE(mixer.SetFloat("SFXVolume", -80.0f));
  mixer.Mix(1);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.4f);

  // Back to the direct output.
  s.SetOutputGroup(nullptr);
  // The SFX group is still at -80 dB, so hearing 0.2 from this voice again shows that it no longer
  // passes through the group.
  mixer.Mix(1);
  EXPECT_FLOAT_EQ(mixer.output()[0], 0.6f);
}

TEST(MixerGroup, VolumeIsClamped) {
  Mixer mixer;
  MixerGroup* g = mixer.CreateGroup("Music", "MusicVolume");
  g->SetVolumeDb(-500.0f);
  EXPECT_EQ(g->volumeDb(), MixerGroup::kSilentDb);
  EXPECT_EQ(g->linearGain(), 0.0f);
  g->SetVolumeDb(90.0f);
  EXPECT_EQ(g->volumeDb(), MixerGroup::kMaxDb);
  // NaN cannot be ordered against the limits, so it needs its own handling; here only the
  // resulting gain is checked.
  g->SetVolumeDb(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(g->linearGain(), 0.0f);
}

TEST(MixerGroup, BadNamesAndForeignGroupsAreRefused) {
  testing_support::LogCapture log;
  Mixer mixer;
  ASSERT_NE(mixer.CreateGroup("Music", "MusicVolume"), nullptr);
  // Group names and exposed parameter names must each be unique within a mixer: either clash alone
  // refuses the group.
  EXPECT_EQ(mixer.CreateGroup("Music", "Other"), nullptr);
  EXPECT_EQ(mixer.CreateGroup("Other", "MusicVolume"), nullptr);
  EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", -80.0f));
  float dB = 5.0f;
  EXPECT_FALSE(mixer.GetFloat("NoSuchVolume", &dB));
  // A failed lookup leaves the caller's value untouched.
  EXPECT_EQ(dB, 5.0f);
  EXPECT_TRUE(log.Has("NoSuchVolume"));

  Mixer other;
  MixerGroup* foreign = other.CreateGroup("X", "XVolume");
  Voice v = mixer.CreateVoice();
  // A group works only for voices of the mixer that created it; the refused call leaves the voice
  // without a group.
  v.SetOutputGroup(foreign);
  EXPECT_EQ(v.outputGroup(), nullptr);
  EXPECT_TRUE(log.Has("belongs to another mixer"));
}

}  // namespace
