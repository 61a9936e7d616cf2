// The audio source component on the headless frame clock: exact positions, mixer
// groups in dB, the filter tap, and clips, mixers and sources read from assets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/audio/AudioFilterBehaviour.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/TestSupport.h"

using engine::AudioSource;
using engine::GameObject;
using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using testing_support::HeadlessApp;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// One game step of 1/60 s is exactly 735 output frames, with no fraction, which is why positions
// below can be compared for equality.
constexpr int kFramesPerFrame = 44100 / 60;  // 735

AudioClipPtr Constant(int frames, float value) {
  return AudioClip::Create("constant", 1, 44100, std::vector<float>(static_cast<size_t>(frames), value));
}

// Peak of the left channel of the last mixed frame.
float LastPeak() {
  // Samples are interleaved stereo, so a stride of 2 visits only the left channel. An empty output
  // gives 0.
  float peak = 0;
  const auto& out = engine::AudioListener::mixer().output();
  for (size_t i = 0; i < out.size(); i += 2) peak = std::max(peak, std::fabs(out[i]));
  return peak;
}

// Records the first channel of whatever the filter is handed and leaves the data itself unchanged.
class Tap : public engine::AudioFilterBehaviour {
 public:
  // Storage is reserved up front because the callback must not allocate; 65536 samples cover about
  // 89 steps.
  Tap() { seen.reserve(1 << 16); }
  void OnAudioFilterRead(float* data, int frames, int channels, int) override {
    // Stopping at the capacity keeps push_back from ever reallocating; anything beyond it is
    // dropped.
    for (int i = 0; i < frames && seen.size() < seen.capacity(); ++i) seen.push_back(data[i * channels]);
  }
  std::vector<float> seen;
};

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A 16-bit mono WAV of frames samples of value (in 1/32768 steps).
std::string Wav(int frames, int16_t value) {
  // Bytes go out lowest first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00. The
  // braces build the string from a list of characters, so zero bytes are kept instead of ending
  // it.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data;
  for (int i = 0; i < frames; ++i) data += u16(static_cast<uint16_t>(value));
  // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data header make 36, plus the samples. The byte rate 88200 is 44100 frames of 2
  // bytes.
  return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(44100) + u32(88200) +
         u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own headless app.
class AudioSourceTest : public ::testing::Test {
 protected:
  HeadlessApp app{"Test"};
};

TEST_F(AudioSourceTest, HeadlessFramesAdvanceThePositionByExactlyOneFrameOfSamples) {
  struct Case {
    float pitch;
    int frames;
    int expectedSamples;
  };
  // Expected positions are frames * 735 * pitch: 60 frames at pitch 0.5 give 22050. The clip lasts
  // three seconds, so no case reaches its end.
  for (const Case& c : {Case{1.0f, 60, 44100}, Case{1.0f, 7, 7 * kFramesPerFrame}, Case{0.5f, 60, 22050},
                        Case{2.0f, 30, 44100}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", " << c.frames << " frames");
    auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
    source->SetClip(Constant(44100 * 3, 0.1f));
    source->SetPitch(c.pitch);
    source->Play();
    app.Step(c.frames);
    EXPECT_EQ(source->timeSamples(), c.expectedSamples);
    EXPECT_NEAR(source->time(), c.expectedSamples / 44100.0, 1e-6);
    EXPECT_TRUE(source->isPlaying());
    // The object is removed at once so that its source does not keep playing into the next case.
    engine::DestroyImmediate(source->gameObject());
  }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndSeekingWhileStoppedDoesNotPlay) {
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(Constant(44100 * 3, 0.1f));
  // Seeking a stopped source only moves the position; ten steps later it is still at 44100 and
  // nothing has started.
  source->SetTime(1.0f);
  app.Step(10);
  EXPECT_EQ(source->timeSamples(), 44100);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  app.Step(2);
  source->Pause();
  app.Step(5);
  // Only the two steps before the pause count: 44100 + 1470 = 45570. The five paused steps add
  // nothing.
  EXPECT_EQ(source->timeSamples(), 44100 + 2 * kFramesPerFrame);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  app.Step(1);
  EXPECT_EQ(source->timeSamples(), 44100 + 3 * kFramesPerFrame);

  source->Stop();
  EXPECT_EQ(source->timeSamples(), 0);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettingTheSameClipKeepsThePositionAnotherClipStartsAtZero) {
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  auto a = Constant(44100, 0.1f);
  source->SetClip(a);
  source->Play();
  app.Step(3);
  // Assigning the clip that is already set must not restart it, so code may set it repeatedly
  // during playback.
  source->SetClip(a);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->timeSamples(), 3 * kFramesPerFrame);

  // A different clip stops the source and rewinds it, and it does not start by itself.
  source->SetClip(Constant(44100, 0.2f));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnlyWithPlayOnAwake) {
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(Constant(44100, 0.1f));
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // No Play call is needed here: enabling starts the source because playOnAwake is still on.
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());

  // With the flag off, switching the whole object off and on stops the source and leaves it
  // stopped.
  source->playOnAwake = false;
  source->gameObject()->SetActive(false);
  source->gameObject()->SetActive(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundWithoutMovingTheClipPosition) {
  auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
  EXPECT_FALSE(source->isPlaying());
  // The sound lasts exactly two steps. One step is checked while it is heard, and the two that
  // follow run past its end.
  source->PlayOneShot(Constant(2 * kFramesPerFrame, 0.5f));
  EXPECT_TRUE(source->isPlaying());
  app.Step(1);
  EXPECT_NEAR(LastPeak(), 0.5f, 1e-6);
  EXPECT_EQ(source->timeSamples(), 0);
  app.Step(2);
  EXPECT_FALSE(source->isPlaying());
}

class AudioAssetsTest : public AudioSourceTest {
 protected:
  // Each test gets its own asset folder, and resource paths are resolved against it from here on.
  // The SFX group starts at -6 dB, so a volume read from the file can be told from the default.
  void SetUp() override {
    std::filesystem::create_directories(assets / "General");
    std::filesystem::create_directories(assets / "Sounds");
    WriteFile(assets / "General/Mixer.json",
              R"({"groups": [{"name": "Music", "exposed": "MusicVolume"},
                             {"name": "SFX", "exposed": "SFXVolume", "volume": -6}]})");
    // 16384 of 32768 is half of full scale, so the decoded samples should be 0.5.
    WriteFile(assets / "Sounds/Half.wav", Wav(44100, 16384));
    engine::Resources::SetRoot(assets.path());
  }
  TempDir assets;
};

TEST_F(AudioAssetsTest, AMutedGroupIsSilentAtMinus80DbButKeepsPlaying) {
  // The reference is the mixer file's path without its extension, followed by the group's name as
  // the last part.
  auto group = engine::AudioMixerGroup::Load("General/Mixer/Music");
  ASSERT_TRUE(group);
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetOutputAudioMixerGroup(group);
  source->SetClip(Constant(44100 * 2, 0.5f));
  source->Play();
  app.Step(1);
  EXPECT_NEAR(LastPeak(), 0.5f, 1e-6);

  ASSERT_TRUE(group.audioMixer->SetFloat("MusicVolume", -80.0f));
  app.Step(1);
  EXPECT_EQ(LastPeak(), 0.0f);
  EXPECT_TRUE(source->isPlaying());
  // The position counts the muted step too: 2 * 735 = 1470.
  EXPECT_EQ(source->timeSamples(), 2 * kFramesPerFrame);

  ASSERT_TRUE(group.audioMixer->SetFloat("MusicVolume", 0.0f));
  app.Step(1);
  EXPECT_NEAR(LastPeak(), 0.5f, 1e-6);

  float dB = 1;
  EXPECT_TRUE(group.audioMixer->GetFloat("SFXVolume", &dB));
  EXPECT_FLOAT_EQ(dB, -6.0f);
  EXPECT_FALSE(group.audioMixer->SetFloat("NoSuchVolume", 0.0f));
}

// Flushing the cache makes the second load read the file again, while groups from the first load
// may still be in use by sources. Both loads must give the same group pointer, or a volume set
// through one would not reach sources routed through the other.
TEST_F(AudioAssetsTest, ReloadingAMixerAfterACacheFlushReusesItsGroups) {
  auto first = engine::AudioMixerGroup::Load("General/Mixer/SFX");
  engine::Resources::UnloadAll();
  auto again = engine::AudioMixerGroup::Load("General/Mixer/SFX");
  ASSERT_TRUE(first);
  ASSERT_TRUE(again);
  EXPECT_EQ(first.group, again.group);
}

TEST_F(AudioAssetsTest, BadMixerReferencesAndFilesAreLoggedAndGiveNothing) {
  WriteFile(assets / "General/Broken.json", R"({"groups": [{"exposed": "X"}]})");
  WriteFile(assets / "General/Twice.json", R"({"groups": [{"name": "A"}, {"name": "A"}]})");
  LogCapture log;
  // In order: an unknown group in a good file, a missing file, a reference with no file part, a
  // group without a name, and two groups sharing a name. Each must give an empty group, with at
  // least five errors logged overall.
  for (const char* ref :
       {"General/Mixer/Nope", "General/Missing/Music", "Music", "General/Broken/A", "General/Twice/A"}) {
    SCOPED_TRACE(ref);
    EXPECT_FALSE(engine::AudioMixerGroup::Load(ref));
  }
  EXPECT_GE(log.Errors(), 5);
}

TEST_F(AudioAssetsTest, ATemplateSourceReadsItsClipGroupAndFlags) {
  auto prefab = engine::Prefab::FromText(R"({"name": "Player", "components": [
      {"type": "AudioSource", "clip": "Sounds/Half", "loop": true, "volume": 0.5,
       "outputAudioMixerGroup": "General/Mixer/Music", "playOnAwake": true}]})",
                                         "inline");
  ASSERT_TRUE(prefab);
  // Nothing calls Play below: the source starts on its own because the template sets playOnAwake.
  GameObject* go = engine::Instantiate(*prefab);
  ASSERT_NE(go, nullptr);
  auto* source = go->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->samples(), 44100);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
  app.Step(1);
  EXPECT_NEAR(LastPeak(), 0.25f, 1e-3);  // half scale at volume 0.5

  LogCapture log;
  auto bad = engine::Prefab::FromText(
      R"({"name": "X", "components": [{"type": "AudioSource", "clip": "Sounds/None"}]})", "inline");
  // A missing clip may be refused when the template is parsed or when it is instantiated; either
  // way no object may result.
  EXPECT_EQ(bad ? engine::Instantiate(*bad) : nullptr, nullptr);
}

TEST_F(AudioSourceTest, TheFilterTapsOnlyTheFirstSourceOfItsObjectAndLetsGoWhenDisabled) {
  GameObject* go = GameObject::Create("Music");
  auto* music = go->AddComponent<AudioSource>();
  auto* effects = go->AddComponent<AudioSource>();
  auto* tap = go->AddComponent<Tap>();
  // With two sources on the object, the tap goes to the one added first.
  EXPECT_EQ(tap->tappedSource(), music);
  music->SetClip(Constant(44100, 0.5f));
  effects->SetClip(Constant(44100, 0.25f));
  music->Play();
  effects->Play();
  app.Step(2);
  ASSERT_EQ(tap->seen.size(), 2u * kFramesPerFrame);
  // The sources play 0.5 and 0.25, so a tap on their mix would record 0.75. Seeing only 0.5 shows
  // that it hears its own source alone.
  for (float v : tap->seen) ASSERT_FLOAT_EQ(v, 0.5f);

  tap->SetEnabled(false);
  EXPECT_EQ(music->filter(), nullptr);
  app.Step(1);
  // The music is still playing during this step, so an unchanged count means the tap was really
  // detached.
  EXPECT_EQ(tap->seen.size(), 2u * kFramesPerFrame);
}

TEST_F(AudioSourceTest, AFilterAddedBeforeTheSourceTapsItAndAStoppedSourceFeedsSilence) {
  GameObject* go = GameObject::Create("Music");
  // The order is reversed here: the tap exists before there is a source and has to attach once one
  // is added.
  auto* tap = go->AddComponent<Tap>();
  auto* music = go->AddComponent<AudioSource>();
  EXPECT_EQ(tap->tappedSource(), music);
  app.Step(1);
  // The source was never played and has no clip, yet the tap is still called for the full step and
  // is given zeros.
  ASSERT_EQ(tap->seen.size(), static_cast<size_t>(kFramesPerFrame));
  for (float v : tap->seen) ASSERT_EQ(v, 0.0f);
  // Destroying the object with both must not leave the mixer calling a dead tap.
  engine::DestroyImmediate(go);
  app.Step(2);
}

}  // namespace
