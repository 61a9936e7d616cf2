/*
 * Drives a hand-built level map of ten nodes in a headless app and checks lock states, selection,
 * the character figure, unlocking and level start. SetUp sets the shared state and the hooks
 * first, then builds the nodes, links each Level to its child objects and steps one frame. A test
 * then writes unlock flags through LevelsController, calls the map or a node, and reads the
 * outcome from the scene objects or from the vectors the hooks fill. Much of the state sits behind
 * static calls, so its order against Init matters: flags must be set before the map reads them.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteCollection.h"
#include "gameplay/map/LevelMapLinks.h"
#include "gameplay/map/Levels.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/IAnalytics.h"
#include "support/TestSupport.h"
#include "ui/core/Button.h"

using testing_support::HeadlessApp;
using testing_support::LogCapture;

namespace {

// What the map sends, as "event:value of its one parameter".
class EventLog : public IAnalytics {
 public:
  // A null or empty parameter list, or a first value that is not a string, leaves the value empty,
  // so the entry ends in a bare colon. Parameters after the first are ignored.
  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override {
    std::string value;
    if (param && !param->Items().empty())
      if (const auto* text = std::get_if<std::string>(&param->Items().front().second)) value = *text;
    events.push_back(eventName + ":" + value);
  }
  std::vector<std::string> events;
};

// Non-owning pointers to the parts of one map node. The vector of nodes counts from 0 and levels
// count from 1, so nodes[2] is level 3.
struct Node {
  Level* level;
  engine::GameObject* label;
  engine::GameObject* stars;
  engine::SimpleSprite* lock;
  engine::GameObject* shine;
  engine::Transform* seat;
  Tarnwick::UI::Button* button;
};

// The map of the main page with ten nodes, and recorders in place of the screens and the
// meta-game.
class LevelMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelsController::Initialize();
    Analytics::RegisterProvider(analytics);
    Tutorial::SetIsOver(true);
    // The figure tests rely on this start value: the first figure is named "Ninja", and Ninja is
    // the one released when the character changes.
    CharactersManager::SetCurrent(CharacterType::Ninja);
    std::string error;
    icons = engine::SpriteCollection::FromJson(
        {{"sprites",
          {{{"name", "Lock"}, {"rect", {0, 0, 8, 8}}}, {{"name", "movie_icon"}, {"rect", {8, 0, 8, 8}}}}}},
        engine::gfx::Texture::Create(16, 8), "Icons", error);
    LevelMapLinks::Hooks().SetPlayButtonText = [this](bool animated) { playButton.push_back(animated); };
    // Star counts are kept per stars object, with -1 for hidden. An object that neither hook
    // touched would read as 0 through operator[], so finding -1 proves that HideStars was called.
    LevelMapLinks::Hooks().ShowStars = [this](engine::GameObject* d, int count) { stars[d] = count; };
    LevelMapLinks::Hooks().HideStars = [this](engine::GameObject* d) { stars[d] = -1; };
    // Vampire is the one locked character, which gives the silhouette test something to select.
    LevelMapLinks::Hooks().IsCharacterAvailable = [](CharacterType t) { return t != CharacterType::Vampire; };
    // Each call makes a bare object named after the type, so a test can tell the figure by its
    // name, and any scale, offset or layer on it must come from the map code.
    LevelMapLinks::Hooks().GetCharacter = [](CharacterType t) {
      return engine::GameObject::Create(CharacterTypeName(t));
    };
    // GetCharacter makes a new object per call, so giving one back destroys it after its type is
    // noted.
    LevelMapLinks::Hooks().ReleaseCharacter = [this](CharacterType t, engine::GameObject* view) {
      released.push_back(t);
      engine::Destroy(view);
    };
    LevelMapLinks::Hooks().PaintCharacter = [this](engine::GameObject*, bool available) {
      painted.push_back(available);
    };
    LevelMapLinks::Hooks().OpenGamePage = [this](int n) { openedLevel = n; };

    auto* map = engine::GameObject::Create("Map");
    levels = map->AddComponent<Levels>();
    for (int n = 1; n <= 10; ++n) {
      auto* go = engine::GameObject::Create("Level" + std::to_string(n), map->transform());
      // A layer set on the node itself, so that a figure found on layer 5 must have taken it from
      // there.
      go->SetLayer(5);
      Node node;
      node.button = go->AddComponent<Tarnwick::UI::Button>();
      node.level = go->AddComponent<Level>();
      node.level->_levelIndex = n;
      node.label = engine::GameObject::Create("Label", go->transform());
      node.stars = engine::GameObject::Create("Stars", go->transform());
      auto* lock = engine::GameObject::Create("Lock", go->transform());
      node.lock = lock->AddComponent<engine::SimpleSprite>();
      // A failed icon build leaves the collection null. The node is still made without a sprite,
      // and the test that reads sprite names asserts on the collection first.
      if (icons) node.lock->SetSprite(icons, "Lock");
      node.shine = engine::GameObject::Create("Shine", go->transform());
      // Starts dark, so a lit shine later can only come from a selection.
      node.shine->SetActive(false);
      node.seat = engine::GameObject::Create("Seat", go->transform())->transform();
      node.level->_levelIndexText = node.label;
      node.level->_goldenStarsViewController = node.stars;
      node.level->_lockSprite = node.lock;
      node.level->_shine = node.shine;
      node.level->_selectContainer = node.seat;
      levels->_levels.emplace_back(node.level);
      nodes.push_back(node);
    }
    app.Step();
  }
  // The current character is set through a static call and would carry over into later tests.
  void TearDown() override { CharactersManager::SetCurrent(CharacterType::MusicBoy); }
  // Asked of the Level class and not of a node: the map has one figure, which moves from seat to
  // seat.
  engine::GameObject* Figure() { return Level::SelectCharacter(); }

  // Declared first, so it is built before the other members and destroyed after them, which lets
  // the icon collection go while the app still exists.
  HeadlessApp app{"Test"};
  LogCapture log;
  std::shared_ptr<engine::SpriteCollection> icons;
  Levels* levels = nullptr;
  std::vector<Node> nodes;
  std::vector<bool> playButton;
  std::map<engine::GameObject*, int> stars;
  std::vector<CharacterType> released;
  std::vector<bool> painted;
  std::shared_ptr<EventLog> analytics = std::make_shared<EventLog>();
  int openedLevel = 0;
};

// Five levels cover the flag combinations. A level needs both the progress unlock and the video
// unlock to be playable, and the lock icon tells which one is missing.
TEST_F(LevelMapTest, EachNodeShowsItsLockStateAndStars) {
  ASSERT_TRUE(icons) << "test icon collection";
  LevelsController::SetUnlock(1, false);  // level 1 is always playable
  LevelsController::UnlockLevel(2);
  LevelsController::SetProgress(2, 100);  // completed
  // Two of three stars are set, so the expected count is 2. Level 3 stops at progress 40 and must
  // hide its stars instead of showing 0.
  LevelsController::SetStars(2, {true, false, true});
  LevelsController::UnlockLevel(3);
  LevelsController::SetProgress(3, 40);  // played, not completed
  LevelsController::SetUnlock(4, true);  // unlocked by progress, video still due
  LevelsController::SetVideoUnlock(4, false);
  LevelsController::SetUnlock(5, false);  // fully locked
  levels->InitLevels();

  struct Expect {
    int n;
    bool label, lock;
    const char* icon;
    int stars;  // -1 hidden
  };
  for (Expect e : {Expect{1, true, false, nullptr, -1}, Expect{2, true, false, nullptr, 2},
                   Expect{3, true, false, nullptr, -1}, Expect{4, false, true, "movie_icon", -1},
                   Expect{5, false, true, "Lock", -1}}) {
    const Node& node = nodes[static_cast<size_t>(e.n - 1)];
    EXPECT_EQ(node.label->activeSelf(), e.label) << "level " << e.n;
    EXPECT_EQ(node.lock->gameObject()->activeSelf(), e.lock) << "level " << e.n;
    // Unlocked rows carry no icon name, since their lock object is inactive and its sprite does
    // not matter.
    if (e.icon) {
      EXPECT_EQ(node.lock->spriteName(), e.icon) << "level " << e.n;
    }
    EXPECT_EQ(stars[node.stars], e.stars) << "level " << e.n;
  }
}

TEST_F(LevelMapTest, TheMapStartsOnTheHighestUnlockedLevelOrOnLevelOneInTheTutorial) {
  LevelsController::UnlockLevel(2);
  LevelsController::UnlockLevel(3);
  levels->Init();
  EXPECT_EQ(Levels::CurrentSelectLevel(), nodes[2].level);
  EXPECT_TRUE(nodes[2].shine->activeSelf());
  EXPECT_FALSE(nodes[0].shine->activeSelf());
  ASSERT_NE(Figure(), nullptr);
  EXPECT_EQ(Figure()->name(), "Ninja");
  EXPECT_EQ(Figure()->transform()->parent(), nodes[2].seat);
  EXPECT_EQ(Figure()->transform()->localScale(), engine::Vector3(0.6f, 0.6f, 0.6f));
  EXPECT_EQ(Figure()->transform()->localPosition(), engine::Vector3(0, 0, -0.5f));
  EXPECT_EQ(Figure()->layer(), 5);
}

TEST_F(LevelMapTest, DuringTheTutorialTheMapStartsOnLevelOne) {
  Tutorial::SetIsOver(false);
  // Level 3 would win by the highest-unlocked rule, so landing on level 1 shows that the tutorial
  // takes precedence.
  LevelsController::UnlockLevel(3);
  levels->Init();
  EXPECT_EQ(Levels::CurrentSelectLevel(), nodes[0].level);
}

TEST_F(LevelMapTest, TappingANodeMovesTheHighlightAndTheFigureOnce) {
  levels->Init();
  // Drops what Init sent to the play button, leaving just the entries caused by the taps.
  playButton.clear();
  nodes[4].button->Click.Raise();
  EXPECT_EQ(Levels::CurrentSelectLevel(), nodes[4].level);
  EXPECT_TRUE(nodes[4].shine->activeSelf());
  EXPECT_FALSE(nodes[0].shine->activeSelf());
  EXPECT_EQ(Figure()->transform()->parent(), nodes[4].seat);
  EXPECT_EQ(playButton, std::vector<bool>{true});
  // The node already selected changes nothing and leaves the button alone.
  nodes[4].button->Click.Raise();
  EXPECT_EQ(playButton, std::vector<bool>{true});
}

TEST_F(LevelMapTest, TheFigureFollowsTheChosenCharacterAndItsAvailability) {
  levels->Init();
  painted.clear();
  // The change reaches the figure within this call; no frame is stepped before the checks.
  CharactersManager::SetCurrent(CharacterType::Vampire);  // locked: drawn as a silhouette
  EXPECT_EQ(Figure()->name(), "Vampire");
  EXPECT_EQ(painted, std::vector<bool>{false});
  EXPECT_EQ(released, std::vector<CharacterType>{CharacterType::Ninja});
  // The availability hook still answers false for Vampire, so the true painted here comes from the
  // event's own argument.
  LevelMapLinks::AvailabilityChanged.Raise(CharacterType::Vampire, true);
  LevelMapLinks::AvailabilityChanged.Raise(CharacterType::Ninja, false);  // not the one shown
  EXPECT_EQ(painted, (std::vector<bool>{false, true}));
}

TEST_F(LevelMapTest, VideoUnlockAndStartReachTheStoreTheAnalyticsAndTheGamePage) {
  // With the progress flag set and the video flag cleared, the video is the single thing left
  // between level 6 and being playable.
  LevelsController::SetUnlock(6, true);
  LevelsController::SetVideoUnlock(6, false);
  nodes[5].level->AdUnlock();
  EXPECT_TRUE(LevelsController::GetCanPlay(6));
  // InitLevels is not called here, so AdUnlock itself must have refreshed the node.
  EXPECT_TRUE(nodes[5].label->activeSelf());
  nodes[5].level->StartLevel();
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"video_watched:LevelUnlock", "character_selected:Ninja"}));
  EXPECT_EQ(openedLevel, 6);
}

TEST_F(LevelMapTest, SubscriptionAndUnlockAllChangeOnlyWhatTheyShould) {
  levels->Init();
  for (int n = 2; n <= 10; ++n) {
    // Levels 2 and 3 get the progress flag and 4 to 10 do not, while all nine lack the video flag.
    // The subscription supplies the video flag alone: level 3 becomes playable and level 9 does
    // not.
    LevelsController::SetUnlock(n, n <= 3);
    LevelsController::SetVideoUnlock(n, false);
  }
  Levels::SetUnlockLevelsAfterSubscription(true);
  EXPECT_TRUE(LevelsController::GetCanPlay(3));
  EXPECT_TRUE(LevelsController::IsVideoUnlocked(9));
  EXPECT_FALSE(LevelsController::GetCanPlay(9));
  Levels::SetUnlockLevelsAfterSubscription(false);
  EXPECT_FALSE(LevelsController::IsVideoUnlocked(9));
  EXPECT_TRUE(LevelsController::GetCanPlay(3));  // playable levels keep their flag

  Levels::UnlockAllLevels();
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(LevelsController::GetCanPlay(n)) << n;
  EXPECT_TRUE(nodes[9].label->activeSelf());
  // The level after the last one has no node to animate.
  Levels::AnimatedUnlockVideoLevel(10, true);
  // The list holds one transform more than there are nodes, so its size is not the number of
  // levels.
  EXPECT_EQ(levels->GetLevelsTransform().size(), 11u);
}

}  // namespace
