// The music-event receivers: each name, sent with the value kind the action table gives
// it, reaches its effect; with no effect in the scene every name reports the missing effect
// (a level that shows nothing must not pass unnoticed).
#include <functional>

#include "EffectsFixture.h"
#include "engine/Transform.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"
#include "gameplay/effects/BackgroundBeat.h"
#include "gameplay/effects/BeatLinesAnimation.h"
#include "gameplay/effects/FullScreenColorFX.h"
#include "gameplay/effects/ScreenShakeEffect.h"
#include "gameplay/effects/SmokeMachinesEffect.h"
#include "gameplay/effects/WhiteScreenEffect.h"
#include "gameplay/music/Actions.h"
#include "gameplay/music/EventsSystem.h"
#include "gameplay/run/LevelManager.h"

namespace effects_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::fx::Animation;

// The clip is built in code, so the tests need no asset. It lasts half a second, long enough to be
// still playing when a check looks right after the message.
std::shared_ptr<engine::fx::AnimationClip> Clip(const std::string& name) {
  auto clip = std::make_shared<engine::fx::AnimationClip>();
  clip->name = name;
  clip->curves.push_back({"", "localPosition.x", engine::fx::AnimationCurve::Linear(0, 0, 0.5f, 1)});
  return clip;
}

Animation* AddAnimation(GameObject* go, const std::string& clipName) {
  auto* anim = go->AddComponent<Animation>();
  // With automatic play on, the isPlaying checks could pass without any message having arrived.
  anim->playAutomatically = false;
  anim->AddClip(Clip(clipName));
  anim->clip = clipName;
  return anim;
}

// One of each effect in a single scene, with the system that receives the messages. The members
// are public because the checks in kRows are free lambdas that take a Scene&.
class Scene : public EffectsTest {
 public:
  void SetUp() override {
    // The base goes first: it hooks up the tween updates that the frames run at the end of this
    // method rely on.
    EffectsTest::SetUp();
    GameObject* go = nullptr;
    background = MakeOnSprite<BackgroundBeat>("Background", Color(0.1f, 0.1f, 0.1f, 1), &backgroundSprite);
    // Set before the first frame. RestoreBackgroundColor is expected to bring currentMaxColor back
    // to this blue.
    background->MaxColor = Color(0, 0, 1, 1);

    lines = Make<BeatLinesAnimation>("Lines", &go);
    GameObject* up = GameObject::Create("Up", go->transform());
    GameObject* down = GameObject::Create("Down", go->transform());
    // The sprites sit on children of the two groups, and the effect is given only the groups, so a
    // coloured line shows that it reached down to them.
    upSprite = AddSprite(GameObject::Create("Line", up->transform()));
    downSprite = AddSprite(GameObject::Create("Line", down->transform()));
    lines->up = up;
    lines->down = down;
    lines->upAnimation = AddAnimation(up, "Up");
    lines->downAnimation = AddAnimation(down, "Down");

    // Starts at alpha 0, so the 0.6 read after the message can only come from it.
    white = MakeOnSprite<WhiteScreenEffect>("White", Color(1, 1, 1, 0), &whiteSprite);

    shake = Make<ScreenShakeEffect>("Shake", &go);
    shakeAnim = AddAnimation(go, "ScreenShake_01");

    smoke = Make<SmokeMachinesEffect>("Smoke", &go);
    // Both emitters are idle at first, so one that plays was started by the message.
    for (int i = 0; i < 2; ++i) emitters.push_back(IdleEmitter(go->transform()));
    GameObject* player = GameObject::Create("Runner");
    player->SetTag("Player");
    // Away from the origin, so that a position taken from the player can be told from a default
    // one.
    player->transform()->SetPosition({100, 0, 0});
    LevelManager::PlayerTransform = player->transform();

    fullScreen = MakeOnSprite<FullScreenColorFX>("FullScreen", Color(1, 1, 1, 0), &fullSprite);
    fullScreen->anim = AddAnimation(fullScreen->gameObject(), "Glow");

    system = Make<EventsSystem>("EventSystem");
    // Past the smoke gate that is closed at start-up.
    Run(0.6f);
  }

  // Works on a copy, so the shared row stays as it is. The value kind comes from the action table,
  // not from the row, and decides which field of the action is delivered.
  void Send(const std::string& name, const Actions& value) {
    Actions action = value;
    action.methodName = name;
    action.valueType = Actions::GetValueType(name);
    action.LaunchEvent(system->gameObject());
  }

  // Plain pointers into the scene, null until SetUp has run. The sprites are kept beside their
  // effects because the checks read what is shown, not only what the effect stores.
  BackgroundBeat* background = nullptr;
  engine::SimpleSprite* backgroundSprite = nullptr;
  BeatLinesAnimation* lines = nullptr;
  engine::SimpleSprite* upSprite = nullptr;
  engine::SimpleSprite* downSprite = nullptr;
  WhiteScreenEffect* white = nullptr;
  engine::SimpleSprite* whiteSprite = nullptr;
  ScreenShakeEffect* shake = nullptr;
  Animation* shakeAnim = nullptr;
  SmokeMachinesEffect* smoke = nullptr;
  std::vector<engine::fx::ParticleSystem*> emitters;
  FullScreenColorFX* fullScreen = nullptr;
  engine::SimpleSprite* fullSprite = nullptr;
  EventsSystem* system = nullptr;
};

// One message: the kind the action table must give for its name, the payload, and a check that
// runs directly after sending, with no frame in between unless it steps one itself.
struct Row {
  const char* name;
  ValueType kind;
  Actions value;
  std::function<void(Scene&)> check;
};

// Only the payload is filled in here; the name and the kind are added when the action is sent.
Actions WithColor(Color c) {
  Actions a;
  a.colorValue = c;
  return a;
}
Actions WithFloat(float f) {
  Actions a;
  a.floatValue = f;
  return a;
}

// Differs from the starting colour of each target, so finding it proves that the message arrived.
// It must stand above kRows, which copies it while being initialised.
const Color kRed(1, 0, 0, 1);

// Read by two tests: once with the effects present, where check runs, and once without them, where
// only the name, kind and value are used. A new receiver needs a row here to be covered by both.
const Row kRows[] = {
    {"BeatLinesDownAnimation", ValueType::Color, WithColor(kRed),
     [](Scene& s) {
       // The names cross over: the Down message colours and plays the Up group, and the Up message
       // below does the same for the Down group. Swapping them would break both rows.
       ExpectColor(s.upSprite->color(), kRed);
       EXPECT_TRUE(s.lines->upAnimation->isPlaying());
       EXPECT_FALSE(s.lines->downAnimation->isPlaying());
     }},
    {"BeatLinesUpAnimation", ValueType::Color, WithColor(kRed),
     [](Scene& s) {
       ExpectColor(s.downSprite->color(), kRed);
       EXPECT_TRUE(s.lines->downAnimation->isPlaying());
       EXPECT_FALSE(s.lines->upAnimation->isPlaying());
     }},
    {"WhiteScreen", ValueType::Float, WithFloat(0.6f),
     [](Scene& s) {
       s.app.Step(1);
       EXPECT_NEAR(s.whiteSprite->color().a, 0.6f, 1e-4f);
     }},
    {"ScreenShake", ValueType::None, Actions{},
     [](Scene& s) { EXPECT_TRUE(s.shakeAnim->IsPlaying("ScreenShake_01")); }},
    {"ChangeBackgroundColor", ValueType::Color, WithColor(kRed),
     [](Scene& s) { ExpectColor(s.background->currentMaxColor, kRed); }},
    {"RestoreBackgroundColor", ValueType::None, Actions{},
     [](Scene& s) { ExpectColor(s.background->currentMaxColor, Color(0, 0, 1, 1)); }},
    {"LerpBackgroundColor", ValueType::Color, WithColor(kRed),
     [](Scene& s) {
       // Only the flag and the target are checked, as the message sets them at once; the blend
       // itself needs frames.
       EXPECT_TRUE(s.background->isLerp);
       ExpectColor(s.background->lerpColor, kRed);
     }},
    {"Smoke", ValueType::None, Actions{},
     [](Scene& s) {
       // One message starts one emitter and leaves the next idle. It is placed 6 units ahead of
       // the player: 100 + 6 = 106.
       EXPECT_TRUE(s.emitters[0]->isPlaying());
       EXPECT_FALSE(s.emitters[1]->isPlaying());
       EXPECT_FLOAT_EQ(s.emitters[0]->transform()->position().x, 106.0f);
     }},
    {"FullScreenFX_Start", ValueType::Color, WithColor(kRed),
     [](Scene& s) {
       ExpectColor(s.fullSprite->color(), kRed);
       // The colour is there at once and has faded out after 1.05 s, which Run turns into 63
       // frames.
       s.Run(1.05f);
       EXPECT_NEAR(s.fullSprite->color().a, 0.0f, 1e-4f);
     }},
    {"FullScreenFX_SetTime", ValueType::Float, WithFloat(2.5f),
     [](Scene& s) { EXPECT_FLOAT_EQ(s.fullScreen->timeFX, 2.5f); }},
    {"PlayShake", ValueType::Float, WithFloat(0.8f),
     [](Scene& s) {
       EXPECT_TRUE(s.fullScreen->playAnim);
       EXPECT_TRUE(s.fullScreen->anim->isPlaying());
     }},
    {"StopShake", ValueType::None, Actions{},
     [](Scene& s) {
       // These hold something only because the test starts a shake before sending this message.
       EXPECT_FALSE(s.fullScreen->playAnim);
       EXPECT_FALSE(s.fullScreen->anim->enabled());
       ExpectColor(s.fullSprite->color(), Color(1, 1, 1, 0));
     }},
    {"Shake_setLertTime", ValueType::Float, WithFloat(3.0f),
     [](Scene& s) { EXPECT_FLOAT_EQ(s.fullScreen->lerpTime, 3.0f); }},
};

// googletest finds this by argument-dependent lookup, so it must stay in Row's namespace. It makes
// a failure show the message name instead of the raw bytes of the row.
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

// Scene is already a test class, so only the parameter interface is added, not TestWithParam,
// which would bring in a second ::testing::Test base.
class ReceiverTest : public Scene, public ::testing::WithParamInterface<Row> {};

TEST_P(ReceiverTest, TheMessageWithItsValueKindReachesItsEffect) {
  const Row& row = GetParam();
  // Checked first and fatally: with the wrong kind the payload would travel in the wrong field and
  // the later failures would mislead.
  ASSERT_EQ(Actions::GetValueType(row.name), row.kind);
  // State that the restoring and stopping receivers must visibly undo.
  const std::string name = row.name;
  // Without this green, currentMaxColor would already be the blue that the check expects, and the
  // row would pass with nothing restored.
  if (name == "RestoreBackgroundColor") BackgroundBeat::ChangeBackgroundColor(Color(0, 1, 0, 1));
  if (name == "StopShake") FullScreenColorFX::PlayShake(0.5f);
  app.Step(2);
  // Opened after the preparation, so only errors from the message and its check count.
  testing_support::LogCapture log;
  Send(row.name, row.value);
  row.check(*this);
  EXPECT_EQ(log.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllThirteen, ReceiverTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           // The message name becomes part of the test name, so it must be unique
                           // and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// Built on EffectsTest rather than Scene, so the system is the only object made here.
TEST_F(EffectsTest, WithNoEffectInTheSceneEveryReceiverReportsTheMissingEffect) {
  EventsSystem* system = Make<EventsSystem>("EventSystem");
  app.Step(1);
  for (const Row& row : kRows) {
    // A new capture for each row, so that exactly one error per message can be demanded; a shared
    // one would add them up.
    testing_support::LogCapture log;
    Actions action = row.value;
    action.methodName = row.name;
    action.valueType = row.kind;
    action.LaunchEvent(system->gameObject());
    EXPECT_EQ(log.Errors(), 1) << row.name;
    EXPECT_TRUE(log.Has(std::string("[EventsSystem] ") + row.name + ": no ")) << row.name;
  }
  // Runs a few frames more, so anything a message left pending is carried out with no effect
  // present.
  app.Step(3);
}

}  // namespace
}  // namespace effects_test

#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/fx/FxComponents.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/camera/LayerHelper.h"

namespace effects_test {
namespace {

TEST_F(EffectsTest, TheShippedEffectTemplatesLoadAndWork) {
  // The component types are registered before the templates that use them are loaded.
  engine::fx::RegisterFxComponents();
  auto smoke = engine::Resources::Load<engine::Prefab>("Prefabs/Effects/SmokeMachines");
  auto shake = engine::Resources::Load<engine::Prefab>("Prefabs/Effects/ScreenShake");
  ASSERT_TRUE(smoke && shake);
  engine::Instantiate(*smoke);
  engine::Instantiate(*shake);
  app.Step(1);
  ASSERT_TRUE(SmokeMachinesEffect::instance);
  // The template carries three emitters, unlike the two in the scene built by hand above.
  EXPECT_EQ(SmokeMachinesEffect::instance->systemCount, 3);
  ScreenShakeEffect::ScreenShake();
  EXPECT_TRUE(ScreenShakeEffect::instance->_anim->IsPlaying("ScreenShake_01"));
}

}  // namespace
}  // namespace effects_test

namespace effects_test {
namespace {

// The level camera and background templates every level loads carry all the effects the
// music events and the beat reach, each drawn by the level camera.
TEST_F(EffectsTest, TheLevelCameraAndBackgroundCarryEveryEffect) {
  // Rendering, component types and layers are set up before loading, because the end of this test
  // compares object layers with the camera's mask.
  engine::RenderSystem::Install();
  engine::fx::RegisterFxComponents();
  LayerHelper::SetupLayers();
  auto camera = engine::Resources::Load<engine::Prefab>("General/Camera");
  auto background = engine::Resources::Load<engine::Prefab>("Background/PlanetBackground");
  ASSERT_TRUE(camera && background);
  engine::GameObject* cam = engine::Instantiate(*camera);
  engine::Instantiate(*background);
  app.Step(2);
  // Fatal, because the lines below go through these instances without checking them again.
  ASSERT_TRUE(WhiteScreenEffect::instance && FullScreenColorFX::Instance && ScreenShakeEffect::instance &&
              SmokeMachinesEffect::instance && BackgroundBeat::instance && BeatLinesAnimation::instance);
  // The shake moves the camera: the first child, as the level loader takes it.
  engine::Transform* lens = cam->transform()->GetChild(0);
  ASSERT_TRUE(lens && lens->GetComponent<engine::Camera>());
  ScreenShakeEffect::ScreenShake();
  // The clip needs frames to move the camera off its zero local position.
  app.Step(2);
  EXPECT_NE(lens->localPosition(), engine::Vector3{}) << "the shake clip moves the camera";
  const int mask = lens->GetComponent<engine::Camera>()->cullingMask;
  // Bit n of the mask stands for layer n: a mask of 40 has bits 3 and 5 set, so layer 5 is drawn,
  // (40 >> 5) & 1 = 1, and layer 4 is not. A null component counts as not drawn, so a line without
  // a sprite fails too.
  auto drawn = [&](const engine::Component* c) { return c && ((mask >> c->gameObject()->layer()) & 1); };
  EXPECT_TRUE(drawn(WhiteScreenEffect::instance.Get()));
  EXPECT_TRUE(drawn(FullScreenColorFX::Instance.Get()));
  EXPECT_TRUE(drawn(BackgroundBeat::instance.Get()));
  for (auto& p : SmokeMachinesEffect::instance->particleSystems) EXPECT_TRUE(drawn(p.Get()));
  for (engine::GameObject* group :
       {BeatLinesAnimation::instance->up.Get(), BeatLinesAnimation::instance->down.Get()})
    for (engine::Transform* line : group->transform()->children())
      EXPECT_TRUE(drawn(line->GetComponent<engine::SpriteBase>()));
  // The glow's clip is on the camera too, so a PlayShake is seen moving.
  FullScreenColorFX::PlayShake(0.5f);
  // Comparing transforms proves that the animation sits on the very object that holds the camera;
  // on any other object the glow would play without moving the view.
  EXPECT_TRUE(FullScreenColorFX::Instance->anim && FullScreenColorFX::Instance->anim->transform() == lens);
}

}  // namespace
}  // namespace effects_test
