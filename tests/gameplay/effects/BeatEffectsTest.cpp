// Beat thresholds and timings of the decorations and screen effects.
#include "EffectsFixture.h"
#include "engine/fx/Animation.h"
#include "gameplay/effects/BackgroundBeat.h"
#include "gameplay/effects/Beat.h"
#include "gameplay/effects/BeatLogo.h"
#include "gameplay/effects/FullScreenColorFX.h"
#include "gameplay/effects/SmokeMachinesEffect.h"
#include "gameplay/effects/SpriteShaker.h"
#include "gameplay/effects/TileMapLighing.h"
#include "gameplay/effects/WhiteScreenEffect.h"
#include "gameplay/run/LevelManager.h"

namespace effects_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Feeds beat strengths to the decorations and screen effects and checks their thresholds, limits
// and timings. This helper raises the detector's event, and handlers run during the call, so a
// direct reaction can be read on the next line. Whatever eases or fades needs frames, which the
// tests supply through app.Step or Run. Some effects are also driven by static calls or by the
// level's pause, death and finish events.
void Beat(float v) {
  BeatDetector::OnBeat.Raise(v);
}

TEST(BeatRangeTest, ConvertRangeHasNoOffsetAndADegenerateRangeGivesZero) {
  // Before :: only types and namespaces are looked up, so Beat means the class here even though
  // the helper above has the same name. The value is 0.25 / 0.5 * (0.25 - 0.1) = 0.075; the lower
  // bound 0.1 is not added.
  EXPECT_NEAR(Beat::ConvertRange(0.25f, 0, 0.5f, 0.1f, 0.25f), 0.075f, 1e-6f);
  EXPECT_NEAR(Beat::ConvertRange(0.5f, 0, 0.5f, 0.1f, 0.25f), 0.15f, 1e-6f);
  // The sign of the input is dropped: -0.5 gives the same 0.15 as 0.5.
  EXPECT_NEAR(Beat::ConvertRange(-0.5f, 0, 0.5f, 0.1f, 0.25f), 0.15f, 1e-6f);
  // Both source bounds are 0.2, so there is no width to divide by and the result is 0.
  EXPECT_EQ(Beat::ConvertRange(0.3f, 0.2f, 0.2f, 0.1f, 0.25f), 0.0f);
}

TEST_F(EffectsTest, BeatSizesLiveParticlesAndRatchetsItsMaxBelowPointSeven) {
  GameObject* go = GameObject::Create("Sparks");
  auto* ps = go->AddComponent<engine::fx::ParticleSystem>();
  ps->main.maxParticles = 4;
  ps->main.startLifetime = 100.0f;
  ps->emission.rateOverTime = 0.0f;
  // One burst of four, no steady emission and a life of 100 s: exactly four particles stay alive
  // for the whole test.
  ps->emission.bursts = {{0.0f, 4.0f}};
  // The leading :: is needed because the helper function hides the class of the same name in this
  // namespace.
  auto* beat = go->AddComponent<::Beat>();
  ps->Play();
  app.Step(2);
  ASSERT_EQ(ps->particleCount(), 4);
  ASSERT_EQ(beat->_customSize.size(), 4u);
  for (float f : beat->_customSize) EXPECT_TRUE(f >= 0.1f && f <= 1.0f);

  Beat(0.25f);  // 0.075 clamps up to 0.1
  std::vector<engine::fx::Particle> live(4);
  ps->GetParticles(live);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(live[i].startSize, 0.1f * beat->_customSize[i], 1e-6f);

  struct Step {
    float value, maxAfter;
  };
  // 0.69 raises the maximum, 0.7 and 2.0 are too loud to count, and 0.6 shows that a quieter beat
  // does not lower it again.
  for (Step s : {Step{0.69f, 0.69f}, Step{0.7f, 0.69f}, Step{2.0f, 0.69f}, Step{0.6f, 0.69f}}) {
    Beat(s.value);
    EXPECT_FLOAT_EQ(beat->max, s.maxAfter) << s.value;
  }
}

TEST_F(EffectsTest, BackgroundWithoutALevelStartsFromItsSpriteAndKeepsTheTemplateMax) {
  engine::SimpleSprite* sprite = nullptr;
  auto* bg = MakeOnSprite<BackgroundBeat>("Bg", Color(0.2f, 0, 0, 1), &sprite);
  bg->MaxColor = Color(1, 1, 0, 1);
  app.Step(1);
  ExpectColor(bg->StartColor, Color(0.2f, 0, 0, 1));
  ExpectColor(bg->currentMaxColor, Color(1, 1, 0, 1));
  Beat(0.5f);
  // Half way from the start colour to the maximum: red is 0.2 + 0.8 * 0.5 = 0.6 and green is 0.5.
  ExpectColor(sprite->color(), Color(0.6f, 0.5f, 0, 1));
  Beat(3.0f);  // loud beats do not overshoot
  ExpectColor(sprite->color(), Color(1, 1, 0, 1));
}

TEST_F(EffectsTest, BackgroundInALevelTakesTheLevelsColours) {
  GameObject* level = GameObject::Create("Level");
  // Kept inactive until both colours are set, then switched on before the step in which the
  // background starts and looks for the level.
  level->SetActive(false);
  level->SetTag("TileMap");
  auto* manager = level->AddComponent<LevelManager>();
  manager->StartColor = Color(0, 0, 0.5f, 1);
  manager->EndColor = Color(0, 1, 0, 1);
  engine::SimpleSprite* sprite = nullptr;
  auto* bg = MakeOnSprite<BackgroundBeat>("Bg", Color(0.2f, 0, 0, 1), &sprite);
  level->SetActive(true);
  app.Step(1);
  ExpectColor(bg->StartColor, Color(0, 0, 0.5f, 1));
  ExpectColor(bg->currentMaxColor, Color(0, 1, 0, 1));
}

TEST_F(EffectsTest, ABlendStartedDuringAnotherCarriesOnFromItsProgress) {
  engine::SimpleSprite* sprite = nullptr;
  auto* bg = MakeOnSprite<BackgroundBeat>("Bg", Color::black(), &sprite);
  app.Step(1);
  BackgroundBeat::LerpBackgroundColor(Color(1, 0, 0, 1));
  Run(6.0f);
  // A full blend takes 10 s, so 6 s give 0.6.
  EXPECT_NEAR(bg->currentLerpValue, 0.6f, 0.01f);
  BackgroundBeat::LerpBackgroundColor(Color(0, 0, 1, 1));
  // The second blend goes on from 0.6 and has 4 s left: after 3.9 s it is still running, after 4.1
  // s it is done. Had it started from zero, it would be at only 0.41 by then.
  Run(3.9f);
  EXPECT_TRUE(bg->isLerp);
  Run(0.2f);
  EXPECT_FALSE(bg->isLerp);
  EXPECT_EQ(bg->currentLerpValue, 0.0f);
  ExpectColor(bg->currentMaxColor, Color(0, 0, 1, 1), 0.02f);
}

TEST_F(EffectsTest, LogoSwellsOnlyAboveHalfAndSettlesBack) {
  GameObject* go = nullptr;
  auto* logo = Make<BeatLogo>("Logo", &go);
  app.Step(1);
  // Exactly 0.5 does nothing; the logo needs a beat above it.
  Beat(0.5f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  // The scale eases towards 1.3 instead of jumping there, so a beat is raised on each frame for
  // two seconds.
  for (int i = 0; i < 120; ++i) {
    Beat(0.6f);
    app.Step(1);
  }
  EXPECT_NEAR(go->transform()->localScale().x, 1.3f, 0.01f);
  EXPECT_NEAR(go->transform()->localScale().z, 1.0f, 1e-5f);
  for (int i = 0; i < 240; ++i) {
    Beat(0.2f);
    app.Step(1);
  }
  EXPECT_NEAR(go->transform()->localScale().x, logo->_startScale.x, 0.01f);
}

TEST_F(EffectsTest, ShakerFactorFollowsTheSpriteWidthAndActsFromPointThree) {
  struct Case {
    int widthPx;
    float factor;
  };
  // Wider sprites get a smaller factor, from 2/3 at 20 and 66 pixels down to 1/3 at 230 and 300.
  for (Case c :
       {Case{300, 1 / 3.0f}, Case{230, 1 / 3.0f}, Case{148, 0.5f}, Case{66, 2 / 3.0f}, Case{20, 2 / 3.0f}}) {
    GameObject* go = GameObject::Create("Shaker");
    auto* sprite = go->AddComponent<engine::SimpleSprite>();
    sprite->SetSprite(BoxCollection(c.widthPx), "Box");
    // Off while the shaker is added, so that it wakes with the sprite already in place and can
    // take its factor from the width.
    go->SetActive(false);
    auto* shaker = go->AddComponent<SpriteShaker>();
    go->SetActive(true);
    EXPECT_NEAR(shaker->_scaleFactor, c.factor, 1e-4f) << c.widthPx;
    Beat(0.29f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    Beat(1.0f);
    // A beat of 1 adds the whole factor to the scale: 1.5 for the sprite of 148 pixels.
    EXPECT_NEAR(go->transform()->localScale().y, 1.0f + c.factor, 1e-4f);
    Beat(0.2f);  // below the threshold the last scale stays
    EXPECT_NEAR(go->transform()->localScale().y, 1.0f + c.factor, 1e-4f);
    // Removed at once, so that this shaker no longer exists when the next case raises its beats.
    engine::DestroyImmediate(go);
  }
}

TEST_F(EffectsTest, TileMapLightNeverExceedsThreeQuarters) {
  auto* light = Make<TileMapLighing>("Light");
  light->tileMapMaterial = engine::gfx::Material::Create("Tarnwick/Unlit");
  app.Step(1);
  // Only the alpha follows the beat, held between 0 and 0.75: 0.9 and 5 both give 0.75, and -1
  // gives 0.
  for (auto [v, a] : {std::pair{0.5f, 0.5f}, {0.75f, 0.75f}, {0.9f, 0.75f}, {5.0f, 0.75f}, {-1.0f, 0.0f}}) {
    Beat(v);
    ExpectColor(light->tileMapMaterial->color, Color(1, 1, 1, a));
  }
}

TEST_F(EffectsTest, WhiteScreenBlinksOnlyAbovePointEightAndFadesOutInATenth) {
  engine::SimpleSprite* sprite = nullptr;
  MakeOnSprite<WhiteScreenEffect>("White", Color(1, 1, 1, 0), &sprite);
  app.Step(1);
  // Exactly 0.8 is still too quiet; 0.81 is the first value here that blinks.
  Beat(0.8f);
  EXPECT_EQ(sprite->color().a, 0.0f);
  Beat(0.81f);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.05f);
  Run(0.12f);
  EXPECT_NEAR(sprite->color().a, 0.0f, 1e-4f);
}

TEST_F(EffectsTest, WhiteScreenEventShowsItsAlphaAtOnceThenFadesOverATenth) {
  engine::SimpleSprite* sprite = nullptr;
  MakeOnSprite<WhiteScreenEffect>("White", Color(1, 1, 1, 0), &sprite);
  app.Step(1);
  WhiteScreenEffect::WhiteScreen(0.6f);
  app.Step(1);
  EXPECT_NEAR(sprite->color().a, 0.6f, 1e-4f);
  app.Step(3);  // the fade-out starts a frame later and is half done after 0.05 s
  // The limits are wide because only a fade in progress matters here, somewhere around 0.3 out of
  // 0.6.
  EXPECT_GT(sprite->color().a, 0.05f);
  EXPECT_LT(sprite->color().a, 0.55f);
  Run(0.1f);
  EXPECT_NEAR(sprite->color().a, 0.0f, 1e-4f);
}

class SmokeTest : public EffectsTest {
 public:
  void Build(int emitterCount, bool withRunner = true) {
    GameObject* go = nullptr;
    Make<SmokeMachinesEffect>("Smoke", &go);
    // The emitters become children of the effect before any frame is stepped.
    for (int i = 0; i < emitterCount; ++i) emitters.push_back(IdleEmitter(go->transform()));
    if (withRunner) {
      GameObject* runner = GameObject::Create("Runner");
      runner->SetTag("Player");
      runner->transform()->SetPosition({50, 0, 0});
      LevelManager::PlayerTransform = runner->transform();
    }
    Run(0.6f);  // the gate is closed for 0.5 s from start-up
  }
  std::vector<engine::fx::ParticleSystem*> emitters;
};

TEST_F(SmokeTest, LoudBeatsStartSmokesAtLeastHalfASecondApartAtRotatingOffsets) {
  Build(3);
  Beat(0.7f);  // not loud enough
  EXPECT_FALSE(emitters[0]->isPlaying());
  Beat(0.9f);
  EXPECT_TRUE(emitters[0]->isPlaying());
  // The first offset is 6 ahead of the runner at 50; the next smoke below uses 12, which gives 62.
  EXPECT_FLOAT_EQ(emitters[0]->transform()->position().x, 56.0f);
  Run(0.3f);
  // Only 0.3 s after the last smoke, so this beat is dropped. It does not restart the wait either:
  // another 0.3 s is enough for the next one.
  Beat(0.9f);
  EXPECT_FALSE(emitters[1]->isPlaying());
  Run(0.3f);
  Beat(0.9f);
  EXPECT_TRUE(emitters[1]->isPlaying());
  EXPECT_FLOAT_EQ(emitters[1]->transform()->position().x, 62.0f);
}

TEST_F(SmokeTest, WithEveryEmitterBusyALoudBeatUsesNoOffsetButClosesTheGate) {
  Build(1);
  Beat(0.9f);
  ASSERT_TRUE(emitters[0]->isPlaying());
  Run(0.6f);
  // A copy, not a reference, so that any offset taken from the queue by the next beat would show.
  const std::deque<int> before = SmokeMachinesEffect::_queueOffsets;
  Beat(0.9f);
  EXPECT_EQ(SmokeMachinesEffect::_queueOffsets, before);
  // The gate closes for its full half second although no emitter was free to start.
  EXPECT_FLOAT_EQ(SmokeMachinesEffect::_delay, 0.5f);
}

TEST_F(SmokeTest, WithoutARunnerNothingStartsAndTheGateStaysOpen) {
  Build(1, false);
  const float gate = SmokeMachinesEffect::_delay;
  // Called directly, so that no beat threshold stands between the test and the missing runner.
  SmokeMachinesEffect::StartSmokeMachine();
  EXPECT_FALSE(emitters[0]->isPlaying());
  EXPECT_EQ(SmokeMachinesEffect::_delay, gate);
}

class GlowTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    fx = MakeOnSprite<FullScreenColorFX>("FullScreen", Color(1, 1, 1, 0), &sprite);
    anim = fx->gameObject()->AddComponent<engine::fx::Animation>();
    // The clip must not run by itself; playing it is left to the effect.
    anim->playAutomatically = false;
    auto clip = std::make_shared<engine::fx::AnimationClip>();
    clip->name = "Glow";
    clip->wrapMode = engine::fx::WrapMode::Loop;
    clip->curves.push_back({"", "localPosition.x", engine::fx::AnimationCurve::Linear(0, 0, 0.2f, 0.1f)});
    anim->AddClip(clip);
    // Handed over before the first step, so the effect has its animation when it starts.
    fx->anim = anim;
    app.Step(1);
  }
  FullScreenColorFX* fx = nullptr;
  engine::SimpleSprite* sprite = nullptr;
  engine::fx::Animation* anim = nullptr;
};

TEST_F(GlowTest, PlayShakeReachesItsAlphaOverTheLerpTimeAndPauseFreezesOnlyTheColour) {
  FullScreenColorFX::SetLerpTime(2.0f);
  FullScreenColorFX::PlayShake(0.8f);
  Run(1.0f);
  // Raises the event only; time itself goes on, which is why the tween can finish while the colour
  // stands still.
  LevelManager::Paused.Raise(true);
  const float frozen = sprite->color().a;
  EXPECT_GT(frozen, 0.1f);
  // With the second before the pause this makes 2.1 s, just past the lerp time of 2 s.
  Run(1.1f);
  EXPECT_EQ(sprite->color().a, frozen);
  EXPECT_NEAR(fx->alpha, 0.8f, 1e-4f);  // the tween ran on
  LevelManager::Paused.Raise(false);
  // The first frame after the pause shows the finished alpha at once, with no catching up.
  app.Step(1);
  EXPECT_NEAR(sprite->color().a, 0.8f, 1e-4f);
  FullScreenColorFX::PlayShake(0.2f);  // ignored while glowing
  Run(0.5f);
  EXPECT_NEAR(fx->alpha, 0.8f, 1e-4f);
}

TEST_F(GlowTest, DeathAndFinishStopTheColourUpdatesAndLeaveTheLastColour) {
  for (engine::Event<>* end : {&LevelManager::PlayerDeath, &LevelManager::GameFinished}) {
    // PlayShake is ignored while a glow is on, so each round clears the previous one first.
    FullScreenColorFX::StopShake();
    FullScreenColorFX::PlayShake(1.0f);
    Run(0.5f);
    end->Raise();
    EXPECT_FALSE(fx->playAnim);
    const float last = sprite->color().a;
    EXPECT_GT(last, 0.0f);
    Run(0.6f);
    EXPECT_EQ(sprite->color().a, last);
  }
}

TEST_F(GlowTest, StartFxShowsTheColourAndFadesItOverTimeFx) {
  FullScreenColorFX::SetTime(0.5f);
  FullScreenColorFX::StartFX(Color(1, 0, 0, 0.9f));
  ExpectColor(sprite->color(), Color(1, 0, 0, 0.9f));
  // Half of the 0.5 s fade: the colour must still be visible here and gone 0.3 s later, with only
  // its alpha changed.
  Run(0.25f);
  EXPECT_GT(sprite->color().a, 0.1f);
  Run(0.3f);
  ExpectColor(sprite->color(), Color(1, 0, 0, 0));
}

}  // namespace
}  // namespace effects_test
