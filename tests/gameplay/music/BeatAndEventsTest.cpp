// The beat envelope on a synthetic click track, and music-timed events fired by the
// music position during a run.
#include <cmath>
#include <vector>

#include "MusicFixture.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Time.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/music/EventsSystem.h"
#include "gameplay/music/MusicEvents.h"
#include "gameplay/music/MusicManager.h"

using music_test::Constant;
using music_test::kFrame;
using testing_support::LogCapture;

namespace {

// 2 s with a full-scale click of 600 samples every 0.5 s (every 30 frames), from 0.
engine::audio::AudioClipPtr Clicks(std::vector<float>& samples) {
  samples.assign(88200, 0.0f);
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < 600; ++i) samples[c * 22050 + i] = (i % 2) ? -1.0f : 1.0f;
  return engine::audio::AudioClip::Create("clicks", 1, 44100, samples);
}

class BeatTest : public music_test::MusicTest {
 protected:
  // OnBeat values of frames frames, raised from the start of the click track.
  std::vector<float> Run(int frames) {
    std::vector<float> seen;
    auto sub = BeatDetector::OnBeat.Add([&](float v) { seen.push_back(v); });
    MusicManager::PlayMusic(clip, false);
    app.Step(frames);
    BeatDetector::OnBeat.Remove(sub);
    return seen;
  }
  std::vector<float> samples;
  engine::audio::AudioClipPtr clip = Clicks(samples);
};

TEST_F(BeatTest, OnBeatIsRaisedOncePerFrameWithAQuarterOfTheFollowedLevel) {
  ASSERT_NE(MusicManager::Instance(), nullptr);
  const std::vector<float> seen = Run(100);
  ASSERT_EQ(seen.size(), 100u);
  // The frame's Update sees the samples mixed up to the end of the previous frame.
  float s = 0;
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_NEAR(seen[frame], 1.75f * s, 1e-5f) << "frame " << frame;
    for (int i = 0; i < kFrame; ++i) s = 0.01f * std::fabs(samples[frame * kFrame + i]) + 0.99f * s;
  }
}

TEST_F(BeatTest, TheEnvelopePeaksOnTheClicksAndRepeatsExactly) {
  ASSERT_NE(MusicManager::Instance(), nullptr);
  const std::vector<float> first = Run(120);
  MusicManager::StopMusic();
  app.Step(120);  // silence drains the follower
  const std::vector<float> second = Run(120);
  EXPECT_EQ(first, second);

  // Local maxima fall on the frames right after each click (clicks at 0, 30, 60, 90).
  std::vector<int> peaks;
  for (int f = 1; f + 1 < 120; ++f)
    if (first[f] > first[f - 1] && first[f] >= first[f + 1] && first[f] > 0.1f) peaks.push_back(f);
  EXPECT_EQ(peaks, (std::vector<int>{1, 31, 61, 91}));
  EXPECT_LT(first[29], 0.01f);
}

TEST_F(BeatTest, FullScaleDrivesTheValueTo175AndSilenceBackTowardsZero) {
  ASSERT_NE(MusicManager::Instance(), nullptr);
  clip = Constant(44100, 1.0f);
  std::vector<float> seen = Run(30);
  EXPECT_NEAR(seen.back(), 1.75f, 1e-4f);
  std::vector<float> after;
  auto sub = BeatDetector::OnBeat.Add([&](float v) { after.push_back(v); });
  MusicManager::PauseMusic(true);
  app.Step(2);
  BeatDetector::OnBeat.Remove(sub);
  ASSERT_EQ(after.size(), 2u);
  // About 100 samples per e-fold: one frame of silence takes it below 0.1 %.
  EXPECT_LT(after[1], 1.75f * 0.001f);
}

// A receiver on the event system's object that notes what it is sent.
class Receiver : public engine::Behaviour {
 public:
  void Mark(float value) { marks.push_back({value, engine::Time::frameCount()}); }
  struct Mark_ {
    float value;
    int64_t frame;
  };
  std::vector<Mark_> marks;
};

Actions Mark(float value) {
  Actions a;
  a.methodName = "Mark";
  a.valueType = ValueType::Float;
  a.floatValue = value;
  return a;
}

class EventsTest : public music_test::MusicTest {
 protected:
  void SetUp() override {
    engine::Messages::Register<Receiver>("Mark", &Receiver::Mark);
    auto* level = engine::GameObject::Create("Level");
    level->SetTag("TileMap");
    events = level->AddComponent<MusicEvents>();
    auto* system = engine::GameObject::Create("EventsSystem");
    receiver = system->AddComponent<Receiver>();
    system->AddComponent<EventsSystem>();
    engine::GameObject::Create("Runner")->SetTag("Player");
    EventsSystem::IsGame = [this] { return running; };
    ASSERT_NE(MusicManager::Instance(), nullptr);
    music = MusicManager::GetMusicAudioSource();
    MusicManager::ChangeTimeMusic(0.0f, Constant(44100 * 10, 0.0f));
  }
  void Add(float position, std::vector<Actions> actions) {
    Events e;
    e.position = position;
    e.actions = std::move(actions);
    events->eventsList.push_back(e);
  }
  std::vector<float> Values() const {
    std::vector<float> v;
    for (auto& m : receiver->marks) v.push_back(m.value);
    return v;
  }
  // Starts the run: the music plays and the runner runs.
  void Start() {
    running = true;
    MusicManager::PlayMusic(nullptr, false);
  }

  MusicEvents* events = nullptr;
  Receiver* receiver = nullptr;
  engine::AudioSource* music = nullptr;
  bool running = false;
};

TEST_F(EventsTest, EventsFireInOrderOnceEachWithinTheirWindow) {
  const std::vector<float> positions = {0, 5000, 12000, 30000, 44100};
  for (float p : positions) Add(p, {Mark(p)});
  std::vector<std::pair<float, int>> fired;  // event, music position when it fired
  Start();
  for (int f = 0; f < 80; ++f) {
    const size_t before = receiver->marks.size();
    const int position = music->timeSamples();
    app.Step(1);
    for (size_t i = before; i < receiver->marks.size(); ++i)
      fired.push_back({receiver->marks[i].value, position});
  }
  ASSERT_EQ(fired.size(), positions.size());
  for (size_t i = 0; i < fired.size(); ++i) {
    EXPECT_EQ(fired[i].first, positions[i]);
    EXPECT_LT(std::fabs(fired[i].first - fired[i].second), 1000.0f) << "event at " << positions[i];
  }
}

TEST_F(EventsTest, EventsInOneWindowFireTogetherAndTheNextTwoFramesAreSkipped) {
  // Frames see 2059 (the start less 10 ms), 2794, 3529, 4264.
  Add(2500, {Mark(1), Mark(2)});
  Add(2800, {Mark(3)});
  Add(3150, {Mark(4)});  // its window holds only the two frames after the firing
  Add(200000, {});       // no actions: starts no skipping
  MusicManager::ChangeTimeMusic(2500.0f / 44100);
  Start();
  app.Step(6);
  EXPECT_EQ(Values(), (std::vector<float>{1, 2, 3}));
  ASSERT_EQ(receiver->marks.size(), 3u);
  EXPECT_EQ(receiver->marks[0].frame, receiver->marks[2].frame);
}

TEST_F(EventsTest, NothingFiresWhilePausedAndPassedEventsFireAgainAfterASeekBack) {
  Add(1000, {Mark(1)});
  Add(20000, {Mark(2)});
  // Paused inside the window: nothing fires, however long it waits.
  MusicManager::ChangeTimeMusic(19500.0f / 44100);
  app.Step(5);
  EXPECT_TRUE(receiver->marks.empty());

  Start();
  app.Step(3);
  EXPECT_EQ(Values(), (std::vector<float>{2}));

  // A restart from the beginning passes both again.
  MusicManager::ChangeTimeMusic(0.0f);
  app.Step(40);
  EXPECT_EQ(Values(), (std::vector<float>{2, 1, 2}));
}

TEST_F(EventsTest, AnActionNobodyAnswersIsLoggedAndTheRestStillFire) {
  Actions unknown;
  unknown.methodName = "NoSuchReceiver";
  Actions empty;  // no name: nothing is sent
  Add(0, {unknown, empty, Mark(7)});
  LogCapture log;
  Start();
  app.Step(2);
  EXPECT_EQ(Values(), (std::vector<float>{7}));
  EXPECT_GE(log.Count("NoSuchReceiver", static_cast<int>(engine::LogType::Error)), 1);
}

TEST_F(EventsTest, ActionsSendTheValueTheirTypeNames) {
  struct Case {
    const char* name;
    ValueType expected;
  };
  for (const Case& c : {Case{"WhiteScreen", ValueType::Float}, Case{"BeatLinesUpAnimation", ValueType::Color},
                        Case{"ScreenShake", ValueType::None}, Case{"", ValueType::None},
                        Case{"Shake_setLertTime", ValueType::Float}}) {
    EXPECT_EQ(Actions::GetValueType(c.name), c.expected) << c.name;
  }
  Actions a = Mark(0.25f);
  a.intValue = 9;
  a.valueType = ValueType::Int;  // an int reaches a float receiver converted
  a.LaunchEvent(receiver->gameObject());
  a.valueType = ValueType::None;  // no value: the receiver's default
  a.LaunchEvent(receiver->gameObject());
  EXPECT_EQ(Values(), (std::vector<float>{9, 0}));

  Events e;
  e.SetMarkerColor(engine::Color(0.1f, 0.2f, 0.3f, 0.0f));
  EXPECT_EQ(e.MarkerColor(), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
}

}  // namespace
