// The music manager on the shipped template: its sources and groups, playing and
// seeking music, effects on the first idle source, and muting through the mixer.
#include <cmath>

#include "MusicFixture.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "gameplay/music/MusicManager.h"

using engine::AudioSource;
using music_test::Constant;
using music_test::kFrame;
using testing_support::LogCapture;

namespace {

// Largest absolute sample, over all channels, in the block the mixer produced last. It describes
// the latest stepped frame, so a change to volume or playback shows up only after another
// app.Step. Silence gives 0.
float LastPeak() {
  float peak = 0;
  for (float v : engine::AudioListener::mixer().output()) peak = std::max(peak, std::fabs(v));
  return peak;
}

class MusicManagerTest : public music_test::MusicTest {};

TEST_F(MusicManagerTest, TheShippedTemplateMakesOneMusicAndThreeEffectSourcesOnTheirGroups) {
  // Must be read before Instance(), because that call creates the manager and sets the flag.
  EXPECT_FALSE(MusicManager::IsInit);
  MusicManager* m = MusicManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(MusicManager::IsInit);
  EXPECT_EQ(MusicManager::Instance(), m);

  auto sources = m->gameObject()->GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 4u);
  EXPECT_EQ(m->MusicSource.Get(), sources[0]);
  ASSERT_EQ(m->SFXSources.size(), 3u);
  // Component order is part of the contract: source 0 is the music and sources 1 to 3 are the
  // effects, hence the shift by one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m->SFXSources[i].Get(), sources[i + 1]);
  EXPECT_EQ(sources[0]->outputAudioMixerGroup().group, m->MusicGroup.group);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(sources[i]->outputAudioMixerGroup().group, m->SFXGroup.group);
  EXPECT_EQ(m->MusicGroup.group->exposedParameter(), "MusicVolume");
  EXPECT_EQ(m->SFXGroup.group->exposedParameter(), "SFXVolume");

  ASSERT_TRUE(MusicManager::MainTrack());
  EXPECT_GT(MusicManager::MainTrack()->length(), 1.0);
  for (int t = 0; t < 6; ++t) EXPECT_TRUE(MusicManager::GetSFX(static_cast<SfxType>(t))) << t;
}

TEST_F(MusicManagerTest, AManagerAlreadyInTheSceneIsTheOneUsed) {
  MusicManager* made = MusicManager::Instance();
  ASSERT_NE(made, nullptr);
  // The lookup below runs in the same frame, so the first manager has to be gone at once or it
  // could be found instead of the new one.
  engine::DestroyImmediate(made->gameObject());
  // Created by hand, as a level's own template would.
  auto* own = engine::GameObject::Create("Own")->AddComponent<MusicManager>();
  EXPECT_EQ(MusicManager::Instance(), own);
  EXPECT_EQ(own->gameObject()->GetComponents<AudioSource>().size(), 4u);
}

TEST_F(MusicManagerTest, PlayMusicKeepsTheLoadedClipsPositionLess10MsAndStartsAnotherClipAtZero) {
  auto level = Constant(44100 * 4, 0.1f, "level");
  // Loads the clip and seeks without starting it: 2 s at 44100 Hz is sample 88200.
  MusicManager::ChangeTimeMusic(2.0f, level);
  AudioSource* music = MusicManager::GetMusicAudioSource();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->timeSamples(), 88200);

  // Set to something other than 1 so that the reset done by PlayMusic can be seen.
  MusicManager::ChangePitch(0.5f);
  MusicManager::PlayMusic(level, false);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->pitch(), 1.0f);
  // 10 ms is 441 samples, so playback resumes at 87759.
  EXPECT_NEAR(music->timeSamples(), 88200 - 441, 1);
  EXPECT_FALSE(music->loop());

  // No clip: the current one again from its position less 10 ms.
  app.Step(6);
  MusicManager::PauseMusic(true);
  EXPECT_FALSE(MusicManager::IsPlay());
  const int paused = music->timeSamples();
  // Six frames of 735 samples add 4410, giving 92169. The sum holds only because the pitch went
  // back to 1.
  EXPECT_NEAR(paused, 88200 - 441 + 6 * kFrame, 1);
  MusicManager::PlayMusic(nullptr, true);
  EXPECT_TRUE(MusicManager::IsPlay());
  EXPECT_NEAR(music->timeSamples(), paused - 441, 1);  // seconds are floats
  EXPECT_FALSE(music->loop());                         // the loop flag goes with a clip

  // Same length and level as the first clip, so the jump to 0 comes from it being another clip.
  auto menu = Constant(44100 * 4, 0.1f, "menu");
  MusicManager::PlayMusic(menu, true);
  EXPECT_EQ(music->clip(), menu);
  EXPECT_EQ(music->timeSamples(), 0);
  EXPECT_TRUE(music->loop());

  MusicManager::StopMusic();
  EXPECT_FALSE(MusicManager::IsPlay());
}

TEST_F(MusicManagerTest, PlayMenuMusicPlaysOnlyInTheMenuScene) {
  auto menu = Constant(44100, 0.1f, "menu");
  MusicManager::PlayMenuMusic(menu);
  EXPECT_FALSE(MusicManager::IsPlay());
  engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Menu"));
  MusicManager::PlayMenuMusic(menu);
  EXPECT_TRUE(MusicManager::IsPlay());
}

TEST_F(MusicManagerTest, EffectsTakeTheFirstIdleOfThreeSourcesAndAFourthIsDropped) {
  MusicManager* m = MusicManager::Instance();
  ASSERT_NE(m, nullptr);
  // Lengths are whole frames, ten and one, so the frame in which a source falls idle can be
  // counted.
  m->sfxs = {{SfxType::COINS_FLY, Constant(kFrame * 10, 0.1f)},
             {SfxType::CLICK_POSITIVE, Constant(kFrame, 0.1f)}};
  // One digit per source in list order, 1 while it plays: "011" means the first is idle and the
  // other two are busy.
  auto busy = [&] {
    std::string s;
    for (auto& src : m->SFXSources) s += src->isPlaying() ? '1' : '0';
    return s;
  };
  MusicManager::PlaySFX(SfxType::CLICK_POSITIVE);
  MusicManager::PlaySFX(SfxType::COINS_FLY);
  MusicManager::PlaySFX(SfxType::COINS_FLY);
  EXPECT_EQ(busy(), "111");
  MusicManager::PlaySFX(SfxType::COINS_FLY);  // all busy: not heard
  app.Step(1);
  EXPECT_EQ(busy(), "011");  // only the three one-shots were ever queued
  MusicManager::PlaySFX(SfxType::COINS_FLY);
  EXPECT_EQ(busy(), "111");
  app.Step(9);
  // Sources 1 and 2 have played their ten frames, 1 + 9. Source 0 took its ten-frame clip one
  // frame later, so it has one frame left.
  EXPECT_EQ(busy(), "100");

  MusicManager::StopAllSFX();
  EXPECT_EQ(busy(), "000");
}

TEST_F(MusicManagerTest, AnEffectWithoutARowLogsItsNameAndPlaysNothing) {
  MusicManager* m = MusicManager::Instance();
  ASSERT_NE(m, nullptr);
  m->sfxs.clear();
  LogCapture log;
  MusicManager::PlaySFX(SfxType::DEATH);
  EXPECT_EQ(log.Count("SFX with type \"DEATH\" not found", static_cast<int>(engine::LogType::Error)), 1);
  for (auto& src : m->SFXSources) EXPECT_FALSE(src->isPlaying());
}

TEST_F(MusicManagerTest, MutingAGroupSetsItsVolumeToMinus80DbWithoutStoppingEitherGroup) {
  MusicManager* m = MusicManager::Instance();
  ASSERT_NE(m, nullptr);
  MusicManager::PlayMusic(Constant(44100 * 2, 0.5f), false);
  app.Step(1);
  EXPECT_NEAR(LastPeak(), 0.5f, 1e-5);

  MusicManager::MuteMusic(true);
  float dB = 0;
  ASSERT_TRUE(m->MusicGroup.audioMixer->GetFloat("MusicVolume", &dB));
  EXPECT_EQ(dB, -80.0f);
  ASSERT_TRUE(m->SFXGroup.audioMixer->GetFloat("SFXVolume", &dB));
  EXPECT_EQ(dB, 0.0f);
  app.Step(1);
  EXPECT_EQ(LastPeak(), 0.0f);
  EXPECT_TRUE(MusicManager::IsPlay());
  // The muted frame still moved the music on: two frames of 735 samples make 1470.
  EXPECT_EQ(MusicManager::GetMusicAudioSource()->timeSamples(), 2 * kFrame);

  // Effects still sound through their own group.
  m->sfxs = {{SfxType::DEATH, Constant(kFrame * 2, 0.25f)}};
  MusicManager::PlaySFX(SfxType::DEATH);
  app.Step(1);
  // With the music still audible the two constants would add up to 0.75.
  EXPECT_NEAR(LastPeak(), 0.25f, 1e-5);

  MusicManager::MuteSFX(true);
  MusicManager::MuteMusic(false);
  ASSERT_TRUE(m->SFXGroup.audioMixer->GetFloat("SFXVolume", &dB));
  EXPECT_EQ(dB, -80.0f);
  app.Step(1);
  // The effect lasts two frames and is in its second one here, so a peak of 0.5 and not 0.75 shows
  // that the effects group is muted.
  EXPECT_NEAR(LastPeak(), 0.5f, 1e-5);
}

// Stopping must look for an existing manager without creating one, unlike Instance().
TEST_F(MusicManagerTest, StopOperationsDoNotMakeAManager) {
  MusicManager::StopMusic();
  MusicManager::StopAllSFX();
  EXPECT_EQ(engine::FindObjectOfType<MusicManager>(), nullptr);
  EXPECT_FALSE(MusicManager::IsInit);
}

}  // namespace
