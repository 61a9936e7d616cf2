// The level page's hearts, in the HUD the game ships: permanent lives first, then the
// restorable ones; one heart goes with each spend and one comes back with each life that
// regenerates; the row is fitted into its width within the allowed scales.
#include <gtest/gtest.h>

#include <memory>

#include "core/GlobalTimer.h"
#include "engine/GameObject.h"
#include "engine/Modules.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharacterLives.h"
#include "meta/characters/CharactersManager.h"
#include "screens/GameLivesView.h"
#include "support/CharacterCatalogue.h"
#include "support/TestSupport.h"

namespace {

struct Row {
  std::vector<LivesStatus> statuses;
  std::vector<float> xs;
};

class GameLives : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallEngineModules();
    app = std::make_unique<testing_support::HeadlessApp>();
    Tutorial::SetIsOver(true);
  }
  void TearDown() override {
    testing_support::CharacterCatalogue::Uninstall();
    Tutorial::SetIsOver(false);
    app.reset();
  }
  // Gives a character these lives in a catalogue of its own and loads the characters afresh.
  CharacterLives& Lives(CharacterType t, int permanent, int restorable) {
    catalogue.SetLives(t, permanent, restorable);
    return CharacterLives::Of(t);
  }
  testing_support::CharacterCatalogue catalogue;
  GameLivesView* Hud() {
    auto prefab = engine::Resources::Load<engine::Prefab>("UI/Page/GamePage");
    if (!prefab) return nullptr;
    engine::GameObject* g = engine::Instantiate(*prefab);
    return g ? g->GetComponentInChildren<GameLivesView>(true) : nullptr;
  }
  static Row RowOf(GameLivesView* v) {
    Row r;
    for (auto& h : v->Lives) {
      r.statuses.push_back(h->Status());
      r.xs.push_back(h->transform()->localPosition().x);
    }
    return r;
  }
  std::unique_ptr<testing_support::HeadlessApp> app;
};

constexpr LivesStatus P = LivesStatus::Permanent, R = LivesStatus::Restore;

TEST_F(GameLives, ARowShowsPermanentLivesFirstAndFollowsSpendsAndReturns) {
  GameLivesView* view = Hud();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->_container);
  EXPECT_TRUE(view->_container->activeSelf());
  RevivalsController::LivesReset.Raise(&Lives(CharacterType::Elf, 1, 3));
  Row row = RowOf(view);
  EXPECT_EQ(row.statuses, (std::vector<LivesStatus>{P, R, R, R}));
  EXPECT_EQ(row.xs, (std::vector<float>{0, 1.5f, 3, 4.5f}));
  EXPECT_EQ(GameLivesView::CurrentLive(), view->Lives.back().Get());
  for (auto& h : view->Lives) {
    EXPECT_FLOAT_EQ(h->transform()->localScale().x, 2);
    EXPECT_EQ(h->gameObject()->layer(), view->gameObject()->layer());
    EXPECT_EQ(h->_sprite->spriteName(), h->Status() == P ? "Heart/Full" : "Heart/Dark_blue");
  }

  // The page shakes the last heart before the spend; it settles back to its size.
  bool shaken = false;
  GameLivesView::CurrentLive()->AnimationPlay([&] { shaken = true; });
  app->Step(3);
  EXPECT_NE(GameLivesView::CurrentLive()->transform()->localScale().x, 2.0f) << "shaking";
  for (int i = 0; i < 120 && !shaken; ++i) app->Step();
  EXPECT_TRUE(shaken);
  EXPECT_NEAR(GameLivesView::CurrentLive()->transform()->localScale().x, 2.0f, 1e-3);
  RevivalsController::LiveRemove.Raise();
  EXPECT_EQ(RowOf(view).xs, (std::vector<float>{0, 1.5f, 3}));
  RevivalsController::LivesAdd.Raise();
  row = RowOf(view);
  EXPECT_EQ(row.statuses, (std::vector<LivesStatus>{P, R, R, R}));
  EXPECT_FLOAT_EQ(row.xs.back(), 4.5f);

  // A reset rebuilds the row from the lives it is given.
  RevivalsController::LivesReset.Raise(&Lives(CharacterType::Ninja, 2, 2));
  EXPECT_EQ(RowOf(view).statuses, (std::vector<LivesStatus>{P, P, R, R}));
  // Spends beyond the row leave it empty, not broken.
  for (int i = 0; i < 6; ++i) RevivalsController::LiveRemove.Raise();
  EXPECT_TRUE(view->Lives.empty());
  EXPECT_EQ(GameLivesView::CurrentLive(), nullptr);
}

TEST_F(GameLives, TheRowIsFittedIntoItsWidthButNeverBelowOrAboveTheLimits) {
  GameLivesView* view = Hud();
  ASSERT_TRUE(view);
  auto* container = view->_container->transform();
  struct Case {
    int permanent, restorable;
    float width;
  };
  for (const Case c : {Case{1, 0, 3}, Case{1, 3, 3}, Case{0, 2, 2.2f}, Case{2, 1, 40}, Case{5, 5, 1}}) {
    SCOPED_TRACE(testing::Message() << c.permanent << "+" << c.restorable << " into " << c.width);
    container->SetLocalScale({0.62f, 0.62f, 0.62f});
    view->_size = {c.width, 1};
    RevivalsController::LivesReset.Raise(&Lives(CharacterType::Elf, c.permanent, c.restorable));
    ASSERT_EQ(view->Lives.size(), static_cast<size_t>(c.permanent + c.restorable));
    if (view->Lives.size() < 2) {
      EXPECT_FLOAT_EQ(container->localScale().x, 0.62f) << "one heart keeps the scale";
      continue;
    }
    // Worked out from the scale the row was measured at.
    LivesIndicator* first = view->Lives.front().Get();
    LivesIndicator* last = view->Lives.back().Get();
    const float s = container->localScale().x;
    const float w = ((last->transform()->localPosition().x - first->transform()->localPosition().x) * 0.62f +
                     (last->Size().x + first->Size().x) / 2 * 0.62f / s);
    EXPECT_NEAR(s, std::clamp(c.width * 0.62f / w, 0.55f, 0.7f), 1e-3);
    EXPECT_GE(s, 0.55f);
    EXPECT_LE(s, 0.7f);
  }
}

TEST_F(GameLives, HiddenDuringTheTutorial) {
  Tutorial::SetIsOver(false);
  GameLivesView* view = Hud();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->_container->activeSelf());
}

// The whole road: the level's lives accounting spends restorable lives first, and a life
// that regenerates comes back as a heart.
TEST_F(GameLives, SpendsAndRegenerationReachTheRowThroughTheLivesAccounting) {
  GameLivesView* view = Hud();
  ASSERT_TRUE(view);
  CharacterLives& lives = Lives(CharacterType::Elf, 1, 2);
  RevivalsController::Initialize();
  CharactersManager::SetCurrent(CharacterType::Elf);
  EXPECT_EQ(RowOf(view).statuses, (std::vector<LivesStatus>{P, R, R}));
  RevivalsController::RemoveLive();
  EXPECT_EQ(lives.CurrentConsumableLives(), 1) << "a restorable life goes first";
  EXPECT_EQ(RowOf(view).statuses, (std::vector<LivesStatus>{P, R}));
  // One life's worth of the global tick brings it back.
  for (int i = 0; i < lives.LifeRestoreTime(); ++i) GlobalTimer::Tick.Raise();
  EXPECT_EQ(RowOf(view).statuses, (std::vector<LivesStatus>{P, R, R}));
  CharactersManager::SetCurrent(CharacterType::MusicBoy);
}

}  // namespace
