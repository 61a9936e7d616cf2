// Level 1 played through the headless harness: its stored track finishes it the same way
// every time, and a death after a checkpoint puts the runner and the music back there.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/Checkpoint.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/TemporarySaver.h"
#include "harness/LevelHarness.h"
#include "support/TestSupport.h"

namespace {

InputTrack StoredTrack() {
  InputTrack track;
  std::string error;
  EXPECT_TRUE(track.LoadFile(std::string(RR_ASSETS_DIR) + "/Levels/Hell/1.input", error)) << error;
  return track;
}

TEST(Level1Run, TheStoredTrackFinishesItAndAReplayGivesTheSameRunLog) {
  testing_support::HeadlessApp app("");
  LevelHarness::Options options;
  options.input = StoredTrack();
  RunOutcome first = LevelHarness::Play(options);
  ASSERT_EQ(first.end, RunOutcome::End::Finished) << first.Summary();
  EXPECT_FLOAT_EQ(first.progress, 100.0f);
  RunOutcome second = LevelHarness::Play(options);
  ASSERT_EQ(second.end, RunOutcome::End::Finished) << second.Summary();
  ASSERT_EQ(first.events.size(), second.events.size());
  for (size_t i = 0; i < first.events.size(); ++i) {
    EXPECT_EQ(first.events[i].what, second.events[i].what) << i;
    // Loading may take a frame less once its assets are cached; the run itself, from
    // the start tap on, must repeat exactly.
    if (first.events[i].time >= 0) {
      EXPECT_DOUBLE_EQ(first.events[i].time, second.events[i].time) << first.events[i].what;
    }
  }
  EXPECT_DOUBLE_EQ(first.seconds, second.seconds);
}

TEST(Level1Run, ADeathAfterACheckpointRestartsThereWithTheMusicAtItsTime) {
  testing_support::HeadlessApp app("");
  LevelHarness::Options options;
  // Jump the first seven obstacles (beats 8 to 28), pass the checkpoint on beat 32, then
  // stop playing: the runner dies at the next obstacle.
  std::string text;
  for (int beat : {8, 12, 16, 20, 24, 28}) text += "hold " + std::to_string(beat * 0.5) + " 0.15\n";
  std::string error;
  ASSERT_TRUE(options.input.Parse(text, error)) << error;
  RunOutcome out = LevelHarness::Play(options);
  ASSERT_EQ(out.end, RunOutcome::End::Died) << out.Summary();
  ASSERT_TRUE(TemporarySaver::Instance().HasCheckpoint());
  const engine::Vector3 checkpoint = TemporarySaver::Instance().CheckpointPosition;
  ASSERT_LT(checkpoint.x, out.x);

  bool fromCheckpoint = false;
  auto sub = LevelManager::Restart.Add([&](bool b) { fromCheckpoint = b; });
  LevelManager::RestartLevel(true);
  LevelManager::Restart.Remove(sub);
  EXPECT_TRUE(fromCheckpoint);
  PlayerController* runner = PlayerController::Instance.Get();
  ASSERT_NE(runner, nullptr);
  const float x = runner->transform()->position().x;
  EXPECT_NEAR(x, checkpoint.x, 1e-3f);
  const float expected = (x - LevelManager::StartPoint().x) / runner->OriginalSpeed;
  engine::AudioSource* music = MusicManager::GetMusicAudioSource();
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->time(), expected, 1.0f / 44100 * 2);
  EXPECT_FALSE(music->isPlaying());  // the next start tap plays it
  // Checkpoints ahead of the runner are back to not passed; the one it stands at is kept.
  for (Checkpoint* c : engine::FindObjectsOfType<Checkpoint>()) {
    float cx = c->transform()->position().x;
    if (cx > x + 0.5f) {
      EXPECT_FALSE(c->activated) << cx;
    }
  }
}

}  // namespace
