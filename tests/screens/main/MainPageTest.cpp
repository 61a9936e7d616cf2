// The main page on the game's own road: the level map's selection and scrolling, the
// play label, the next-level unlock after a won level, and a template with parts missing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "MainPageFixture.h"
#include "core/PlayerData.h"
#include "engine/Messages.h"
#include "engine/Platform.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/hints/HandAnimation.h"
#include "gameplay/map/Level.h"
#include "gameplay/map/Levels.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/progress/LevelsData.h"
#include "harness/UiScript.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyController.h"
#include "meta/shop/Subscription.h"
#include "screens/GamePage.h"
#include "screens/customization/CustomizationGUI.h"
#include "screens/daily/BoosterBadges.h"
#include "screens/main/Indicators.h"
#include "screens/main/UnlockLevelPopup.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BaseMessageBox.h"

namespace {

bool Active(engine::GameObject* g) {
  return g && g->activeInHierarchy();
}

bool Locked(Level* level) {
  return level && level->_lockSprite && level->_lockSprite->gameObject()->activeSelf();
}

std::string LockSprite(Level* level) {
  return level && level->_lockSprite ? level->_lockSprite->spriteName() : "";
}

Level* Node(int n) {
  auto nodes = Levels::Data();
  return n >= 1 && n <= static_cast<int>(nodes.size()) ? nodes[static_cast<size_t>(n - 1)] : nullptr;
}

// The node's height on screen: its world y against the viewport's centre.
float ScreenY(MainPage* page, int index) {
  return page->_levelsTransform[static_cast<size_t>(index)]->position().y -
         page->_scroll->transform()->position().y;
}

std::string PlayLabel(MainPage* page) {
  return page->_playButton->_buttonText->Value();
}

class MainPageTest : public MainPageFixture {};

// Once the tutorial is over the last unlocked level is selected and centred as far as the
// map's ends allow, and the play label names what a press does for each kind of level.
TEST_F(MainPageTest, OpensOnTheLastUnlockedLevelAndTheLabelFollowsTheSelection) {
  screenWidth = 540;
  screenHeight = 960;
  MainPage* page = StartToMainPage([] {
    LevelsController::SetProgress(1, 100);
    LevelsController::SetProgress(2, 100);
    LevelsController::SetProgress(3, 100);
    // From level 5 on a won level leaves the next one waiting for its video.
    LevelsController::SetProgress(4, 100);
  });
  ASSERT_NE(page, nullptr);
  ASSERT_NE(Levels::CurrentSelectLevel(), nullptr);
  EXPECT_EQ(Levels::CurrentSelectLevel()->Index(), 5);
  // On this narrow screen the map's art and height shrink after the page is made; the
  // scroll position of a node still brings it to the viewport's centre.
  EXPECT_LT(page->_levelSelectContainer->_anchor->transform()->localScale().x, 1);
  page->_scroll->SetContainerRelativePosition(page->GetScrollPosition(4));
  EXPECT_NEAR(ScreenY(page, 4), 0, 0.05f);
  EXPECT_TRUE(Active(Node(5)->_shine.Get()));

  struct Case {
    int level;
    std::string label;
    bool locked;
    const char* lockSprite;
  };
  const Case cases[] = {
      {1, Texts::Buttons::Play(), false, Level::LockKey},
      {4, Texts::Buttons::Play(), false, Level::LockKey},
      {5, Texts::Buttons::Play() + "<q=Video>", true, Level::VideoKey},
      {6, Texts::Buttons::UnlockLevel(), true, Level::LockKey},
      {10, Texts::Buttons::UnlockLevel(), true, Level::LockKey},
  };
  for (const Case& c : cases) {
    Levels::SetSelectLevel(Node(c.level));
    EXPECT_EQ(PlayLabel(page), c.label) << "level " << c.level;
    EXPECT_EQ(Locked(Node(c.level)), c.locked) << "level " << c.level;
    EXPECT_EQ(LockSprite(Node(c.level)), c.lockSprite) << "level " << c.level;
    EXPECT_TRUE(Active(Node(c.level)->_shine.Get())) << "level " << c.level;
    EXPECT_FALSE(Active(Node(c.level == 1 ? 2 : 1)->_shine.Get())) << "level " << c.level;
  }
}

// Relative position 0 shows the map's top end and 1 its bottom end, clamped; a drag past
// an end follows at half speed and never brings an edge past the centre line, and the
// release eases the content back. The first frame past 20 pixels raises Moved once.
TEST_F(MainPageTest, TheMapScrollsWithinItsEndsAndReportsTheFirstRealDragOnce) {
  MainPage* page = StartToMainPage();
  ASSERT_NE(page, nullptr);
  LevelSelectScroll* scroll = page->_scroll.Get();
  LevelSelectContainer* map = page->_levelSelectContainer.Get();
  ASSERT_TRUE(scroll && map);
  const float S = scroll->_size.y, C = map->Height();
  ASSERT_GT(C, S);
  // Level 1 is selected: the bottom end is as far as the map goes.
  EXPECT_FLOAT_EQ(scroll->ContainerRelativePosition(), 1);
  EXPECT_FLOAT_EQ(page->GetScrollPosition(0), 1);
  EXPECT_FLOAT_EQ(page->GetScrollPosition(static_cast<int>(page->_levelsTransform.size()) - 1), 0);

  const std::pair<float, float> positions[] = {{0, 0}, {1, 1}, {-0.5f, 0}, {1.7f, 1}, {0.25f, 0.25f}};
  for (auto [asked, got] : positions) {
    scroll->SetContainerRelativePosition(asked);
    EXPECT_NEAR(scroll->ContainerRelativePosition(), got, 1e-5) << asked;
  }
  scroll->SetContainerRelativePosition(0);
  EXPECT_NEAR(map->TopBoundY(), S / 2, 1e-4);
  scroll->SetContainerRelativePosition(1);
  EXPECT_NEAR(map->BottomBoundY(), -S / 2, 1e-4);

  // At the bottom end a further upward drag is a rubber band at half the finger's speed.
  int moved = 0;
  scroll->Moved.Add([&] { ++moved; });
  scroll->_startTouchPosition = {0, 0};
  scroll->_downTouchPosition = {0, 0, 0};
  const float y0 = scroll->ContainerLocalPosition().y;
  scroll->Step(true, {0, 0.4f}, 0.016f);  // not over-scrolled yet: the full step
  EXPECT_NEAR(scroll->ContainerLocalPosition().y, y0 + 0.4f, 1e-4);
  scroll->Step(true, {0, 0.8f}, 0.016f);
  EXPECT_NEAR(scroll->ContainerLocalPosition().y, y0 + 0.6f, 1e-4);
  EXPECT_EQ(moved, 1);
  scroll->Step(true, {0, 1.2f}, 0.016f);
  EXPECT_EQ(moved, 1) << "Moved fires once per subscription";
  // A step that would bring the bottom edge over the centre line is refused.
  const float before = scroll->ContainerLocalPosition().y;
  scroll->Step(true, {0, 1.2f + S}, 0.016f);
  EXPECT_FLOAT_EQ(scroll->ContainerLocalPosition().y, before);
  EXPECT_LE(map->BottomBoundY(), 0);
  // Released, it eases back to the end and stops gliding.
  for (int i = 0; i < 300; ++i) scroll->Step(false, {}, 0.016f);
  EXPECT_NEAR(scroll->ContainerRelativePosition(), 1, 1e-3);
  EXPECT_NEAR(map->BottomBoundY(), -S / 2, 1e-3);
  // The backdrop follows the content at 1/1.4 of its travel, the other way.
  EXPECT_NEAR(scroll->_backgroundTransform->localPosition().y, scroll->ContainerLocalPosition().y / -1.4f,
              1e-4);

  // A drag shorter than 20 pixels is no move.
  int short_moves = 0;
  scroll->Moved.Add([&] { ++short_moves; });
  scroll->_startTouchPosition = {0, 0};
  scroll->_downTouchPosition = {0, 0, 0};
  scroll->Step(true, {0, -scroll->_delta * 0.9f}, 0.016f);
  EXPECT_EQ(short_moves, 0);
  scroll->Step(true, {0, -scroll->_delta}, 0.016f);
  EXPECT_EQ(short_moves, 1);

  // Content no taller than the viewport stays at zero and never moves.
  map->_size.y = S;
  scroll->SetContainerLocalPosition({0, 3, 0});
  EXPECT_EQ(scroll->ContainerLocalPosition().y, 0);
  int locked_moves = 0;
  scroll->Moved.Add([&] { ++locked_moves; });
  scroll->Step(true, {0, 5}, 0.016f);
  EXPECT_EQ(locked_moves, 0);
  EXPECT_EQ(scroll->ContainerLocalPosition().y, 0);
}

// Back from a won level the map scrolls to the next node behind a blocker, selects it and
// unlocks it; a next level that still needs its video keeps its lock with the video sign.
TEST_F(MainPageTest, AfterAWonLevelTheNextNodeIsScrolledToSelectedAndUnlocked) {
  struct Case {
    bool videoLock;
    const char* name;
  };
  for (const Case c : {Case{false, "open"}, Case{true, "video lock"}}) {
    SCOPED_TRACE(c.name);
    MainPage* page = StartToMainPage([] { LevelsController::SetProgress(1, 100); });
    ASSERT_NE(page, nullptr);
    // The run was won: level 3 unlocked, and by video when asked.
    LevelsController::SetProgress(2, 100);
    if (c.videoLock) LevelsController::SetVideoUnlock(3, false);
    page->_scroll->SetContainerRelativePosition(1);
    ASSERT_TRUE(ReturnFromLevel(2, true));
    ASSERT_TRUE(page->NextLevelAnimationPlaying());
    // The blocker is up while it plays; the node's lock grows first.
    EXPECT_TRUE(page->IsBlocked());
    StepFor(0.9f);
    EXPECT_EQ(Levels::CurrentSelectLevel(), Node(3));
    EXPECT_GT(Node(3)->_lockSprite->transform()->localScale().x, 1.1f);
    ASSERT_TRUE(StepUntil([&] { return !page->NextLevelAnimationPlaying(); }, 600));
    EXPECT_FALSE(page->IsBlocked());
    EXPECT_NEAR(page->_scroll->ContainerRelativePosition(), page->GetScrollPosition(2), 1e-3);
    EXPECT_EQ(Locked(Node(3)), c.videoLock);
    if (c.videoLock) {
      EXPECT_EQ(LockSprite(Node(3)), Level::VideoKey);
      EXPECT_NEAR(Node(3)->_lockSprite->transform()->localScale().x, 1, 1e-3);
      EXPECT_EQ(PlayLabel(page), Texts::Buttons::Play() + "<q=Video>");
    } else {
      EXPECT_EQ(PlayLabel(page), Texts::Buttons::Play());
    }
    engine::Application::Shutdown();
  }
}

// A loss, and a win of the last level, refresh the map without the animation.
TEST_F(MainPageTest, NoNextLevelAnimationAfterALossOrAfterTheLastLevel) {
  MainPage* page = StartToMainPage([] {
    for (int n = 1; n <= 10; ++n) LevelsController::SetProgress(n, 100);
  });
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ReturnFromLevel(10, true));
  EXPECT_FALSE(page->NextLevelAnimationPlaying());
  EXPECT_EQ(page->_levelIndex, 10);
  ASSERT_TRUE(ReturnFromLevel(4, false));
  EXPECT_FALSE(page->NextLevelAnimationPlaying());
  EXPECT_FALSE(page->_unlockLevel);
}

// With 29 stars the hard mode explains itself; with 30 it asks for the hard-mode page,
// which is logged by name while it is not in the game.
TEST_F(MainPageTest, TheHardModeButtonWantsThirtyStars) {
  MainPage* page = StartToMainPage([] {
    for (int n = 1; n <= 10; ++n) {
      LevelsController::SetProgress(n, 100);
      LevelsController::SetStars(n, {true, true, n != 10});
    }
  });
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(LevelsController::GetTotalStarsCount(), 29);
  EXPECT_EQ(page->_starsCount->Value(), "29/30<q=Star>");
  page->_hardModeButton->Click.Raise();
  ASSERT_TRUE(StepUntil([] { return UiScript::IsViewOpen("Monolog"); }, 600));
  EXPECT_FALSE(GamePlusController::IsActive());
  Tarnwick::UI::BaseMessageBox::CloseLast();
  StepFor(1);
  LevelsController::SetStars(10, {true, true, true});
  page->_hardModeButton->Click.Raise();
  EXPECT_TRUE(GamePlusController::IsActive());
  EXPECT_TRUE(StepUntil([] { return UiScript::IsViewOpen("GamePlusPage"); }, 600));
  GamePlusController::SetIsActive(false);
}

// A template without its map, badges, coins and side buttons: each missing part is
// logged by name and the page still opens and starts a level.
TEST_F(MainPageTest, APageTemplateWithPartsMissingIsLoggedAndStillOpens) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(dir.path()) / "assets";
  fs::create_directories(assets);
  for (const auto& entry : fs::directory_iterator(RR_ASSETS_DIR))
    if (entry.path().filename() != "UI")
      fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
  fs::create_directories(assets / "UI");
  for (const auto& entry : fs::directory_iterator(fs::path(RR_ASSETS_DIR) / "UI"))
    if (entry.path().filename() != "Page")
      fs::create_directory_symlink(entry.path(), assets / "UI" / entry.path().filename());
  fs::create_directories(assets / "UI/Page");
  for (const char* page : {"GamePage.json", "LoadingPage.json"})
    fs::create_symlink(fs::path(RR_ASSETS_DIR) / "UI/Page" / page, assets / "UI/Page" / page);
  std::ofstream(assets / "UI/Page/MainPage.json") << R"({"name": "MainPage", "layer": 0,
    "components": [{"type": "MainPage", "_playButton": "Play"}],
    "children": [{"name": "Play", "layer": 0, "components": [
      {"type": "SlicedSprite", "collection": "Sprites/MainPage", "sprite": "NoSuchSprite", "dimensions": [100, 100]},
      {"type": "BoxCollider", "size": [1, 1, 0.1]}, {"type": "Button"},
      {"type": "PlayButton", "_button": "."}]}]})";

  engine::AppConfig config;
  config.headless = true;
  config.dataDir = dir.path();
  config.firstScene = "Splash";
  config.assetsDir = assets.string();
  TimeManager::SetUrl(noTimeServer.url());
  ASSERT_TRUE(engine::Application::Init(config));
  Tutorial::SetIsOver(true);
  ASSERT_TRUE(StepUntil([&] { return Tarnwick::UI::BasePage::IsOpened<MainPage>() && Settled(); }));
  for (const char* part : {"level map (_levels)", "map scroll (_scroll)", "coin indicator (_coinsIndicator)",
                           "badges (_indicatorsController)", "settings button", "hard-mode button"})
    EXPECT_TRUE(
        log.Has(std::string("[MainPage] The page has no ") + part + " in its template UI/Page/MainPage"))
        << part;
  EXPECT_TRUE(log.Has("NoSuchSprite"));
  // Without a map there is no selection: a press is logged and starts nothing.
  MainPage* page = Tarnwick::UI::BasePage::GetPage<MainPage>();
  ASSERT_NE(page, nullptr);
  page->_playButton->_button->Click.Raise();
  EXPECT_TRUE(log.Has("[PlayButton] No level is selected on the map"));
}

}  // namespace

namespace {

// The tutorial's first level won: the page marks the tutorial over, sweeps the map up to
// the hard-mode entry, waits for its button, and after the comic (not in the game yet,
// logged) scrolls back and unlocks level 2; only then the coin shop takes touches.
TEST_F(MainPageTest, TheFirstWonLevelLeadsThroughTheCutSceneToTheHardModeAndBack) {
  ASSERT_TRUE(StartToTutorialLevel());
  LevelsController::SetProgress(1, 100);
  ASSERT_TRUE(ReturnFromLevel(1, true));
  MainPage* page = Tarnwick::UI::BasePage::GetPage<MainPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Tutorial::IsOver());
  EXPECT_TRUE(Tutorial::IsCutscene);
  EXPECT_FALSE(page->_coinsIndicator->IsButtonEnabled());
  HandAnimation* hand = page->_playButton->_hand.Get();
  ASSERT_NE(hand, nullptr) << "the hand waits on the play button for the way back";
  EXPECT_TRUE(Active(hand->gameObject()));
  // The sweep takes 3 s, the last punch ends at 3.6 s, then a pause; then the map is held
  // still and the entry waits.
  StepFor(5);
  EXPECT_NEAR(page->_scroll->ContainerRelativePosition(), 0, 1e-3) << "the hard-mode end is in view";
  EXPECT_FALSE(page->_scroll->Interactively);
  EXPECT_TRUE(page->_needShowHardModeTutorial);

  page->_hardModeButton->Click.Raise();
  EXPECT_FALSE(page->_needShowHardModeTutorial);
  EXPECT_FALSE(GamePlusController::IsActive()) << "the first tap shows the comic, not the hard mode";
  // The comic's close leads back; without the comic in the game the way back runs at once.
  if (StepUntil([] { return UiScript::IsViewOpen("InfoWindow"); }, 120))
    Tarnwick::UI::BasePopup::CloseLast();
  else
    EXPECT_TRUE(log.Has("[MainPage] InfoWindow is not in the game yet"));
  StepFor(4);
  EXPECT_FALSE(Tutorial::IsCutscene);
  EXPECT_TRUE(page->_scroll->Interactively);
  EXPECT_TRUE(page->_coinsIndicator->IsButtonEnabled());
  EXPECT_EQ(Levels::CurrentSelectLevel(), Node(2));
  EXPECT_FALSE(Locked(Node(2)));
  EXPECT_FALSE(page->IsBlocked());
  for (auto* b : {page->_dailyQuestButton.Get(), page->_cinemaButton.Get(), page->_chestButton.Get()})
    EXPECT_TRUE(Active(b->gameObject())) << b->gameObject()->name();
  // The hand led to the play button; the press that starts level 2 takes it away.
  EXPECT_TRUE(Active(hand->gameObject()));
  page->_playButton->_button->Click.Raise();
  EXPECT_EQ(page->_playButton->_hand.Get(), nullptr);
  EXPECT_FALSE(Active(hand->gameObject()));
  EXPECT_TRUE(StepUntil([&] { return Tarnwick::UI::BasePage::IsOpened<GamePage>() && Settled(); }));
}

// A returning player's page has no hand on its play button.
TEST_F(MainPageTest, AfterTheTutorialThePlayButtonHasNoHand) {
  MainPage* page = StartToMainPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->_playButton->_hand.Get(), nullptr);
  std::vector<HandAnimation*> hands;
  page->gameObject()->GetComponentsInChildren<HandAnimation>(hands);
  for (HandAnimation* h : hands) EXPECT_FALSE(Active(h->gameObject())) << h->gameObject()->name();
}

// The boosters panel under the coins slides in with the first coin booster and out with
// the last; the subscription's own booster neither shows nor hides it.
TEST_F(MainPageTest, TheBoostersPanelUnderTheCoinsFollowsTheCoinBoosters) {
  MainPage* page = StartToMainPage();
  ASSERT_NE(page, nullptr);
  auto* panel = page->GetComponentInChildren<PanelIndicator>(true);
  auto* row = page->GetComponentInChildren<BoosterVisualController>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(row, nullptr);
  const engine::Vector3 coins = page->_coinsIndicator->transform()->position();
  const engine::Vector3 at = panel->transform()->position();
  EXPECT_LT(at.y, coins.y);
  EXPECT_NEAR(at.x, coins.x, 1.0f) << "the panel sits under the coins";
  StepFor(0.8f);
  EXPECT_FALSE(panel->_isBoosterShown);
  BoostersManager::Add(BoosterType::CoinsX2, 60, false);
  StepFor(0.8f);
  EXPECT_TRUE(panel->_isBoosterShown);
  EXPECT_EQ(row->Views.size(), 1u);
  EXPECT_NEAR(panel->_boosterPanel->transform()->localScale().x, 1, 1e-3);

  BoostersManager::Add(BoosterType::Vip, 60, true);
  BoostersManager::Remove(BoosterType::CoinsX2);
  StepFor(0.8f);
  EXPECT_FALSE(panel->_isBoosterShown) << "only the Vip booster is left";
  EXPECT_TRUE(row->Views.empty());
  EXPECT_NEAR(panel->_boosterPanel->transform()->localScale().x, 0, 1e-3);
  BoostersManager::Remove(BoosterType::Vip);
}

}  // namespace

namespace {

std::string OkSprite(UnlockLevelPopup* popup) {
  return popup->_okButton->SlicedSprite() ? popup->_okButton->SlicedSprite()->spriteName() : "";
}

// The unlock popup asks the level's price, or the price it is given; OK is green when the
// balance covers it. A balance equal to the price buys the level down to 0 coins; short of
// it OK asks for the shop and the popup stays. Offline and without a video, the play button
// offers the level at half price.
TEST_F(MainPageTest, TheUnlockPopupSellsALevelForExactlyItsPriceAndHalfOfItOffline) {
  MainPage* page = StartToMainPage([] { LevelsController::SetProgress(1, 100); });
  ASSERT_NE(page, nullptr);
  const int price = LevelsData::Instance().GetLevelCost(3);
  struct Case {
    const char* name;
    int coins;
    const char* sprite;
    bool bought;
  };
  for (const Case c :
       {Case{"short", price - 1, "Buttons/Yellow", false}, Case{"exact", price, "Buttons/Green", true}}) {
    SCOPED_TRACE(c.name);
    PlayerData::SetCoins(c.coins);
    Tarnwick::UI::BasePopup::Open<UnlockLevelPopup>(
        Tarnwick::UI::MakeViewParam(UnlockLevelPopup::LevelIndex, 3));
    ASSERT_TRUE(StepUntil([] { return UiScript::IsViewOpen("UnlockLevelPopup"); }, 600));
    auto* popup = Tarnwick::UI::BasePopup::Get<UnlockLevelPopup>();
    EXPECT_EQ(popup->_levelCost, price);
    EXPECT_EQ(popup->_unlockText->Value(), Texts::Messages::UnlockLevel(3, price));
    EXPECT_EQ(OkSprite(popup), c.sprite);
    popup->UnlockLevel();
    StepFor(1);
    EXPECT_EQ(LevelsController::GetCanPlay(3), c.bought);
    EXPECT_EQ(PlayerData::Coins(), c.bought ? 0 : c.coins);
    if (!c.bought) {
      // The shop opens over the popup, which stays on the stack under it.
      EXPECT_TRUE(StepUntil([] { return UiScript::IsViewOpen("ShopPopup"); }, 600));
      const auto& stack = Tarnwick::UI::BasePopup::Stack();
      EXPECT_NE(std::find(stack.begin(), stack.end(), Tarnwick::UI::Type::Of<UnlockLevelPopup>()),
                stack.end());
      bool closed = false;
      Tarnwick::UI::BasePopup::CloseAll([&] { closed = true; });
      EXPECT_TRUE(StepUntil([&] { return closed && Tarnwick::UI::BasePopup::Stack().empty(); }, 600));
    } else {
      EXPECT_FALSE(UiScript::IsViewOpen("UnlockLevelPopup"));
    }
  }
  // Level 4 waits for its video; offline with no video the popup asks half its price.
  LevelsController::SetUnlock(4, true);
  LevelsController::SetVideoUnlock(4, false);
  Levels::SetSelectLevel(Node(4));
  engine::Platform::SetNetworkReachableForTests(false);
  PlayButton::OnLevelUnlockVideoUnavailable();
  ASSERT_TRUE(StepUntil([] { return UiScript::IsViewOpen("Monolog"); }, 600));
  Tarnwick::UI::BaseMessageBox::CloseLast();
  ASSERT_TRUE(StepUntil([] { return UiScript::IsViewOpen("UnlockLevelPopup"); }, 600));
  engine::Platform::SetNetworkReachableForTests(true);
  EXPECT_EQ(Tarnwick::UI::BasePopup::Get<UnlockLevelPopup>()->_levelCost,
            LevelsData::Instance().GetLevelCost(4) / 2);
  EXPECT_EQ(Tarnwick::UI::BasePopup::Get<UnlockLevelPopup>()->_levelIndex, 4);
}

}  // namespace

namespace {

// A character that becomes available while a popup is up is shown (the area's carousel
// glides to it) when that popup closes and nothing else is open; with nothing up, at once.
TEST_F(MainPageTest, ACharacterUnlockedUnderAPopupIsShownWhenThePopupCloses) {
  MainPage* page = StartToMainPage([] { LevelsController::SetProgress(1, 100); });
  ASSERT_NE(page, nullptr);
  // The page hosts the real area under its node.
  ASSERT_NE(page->_customizationGui->GetComponentInChildren<CustomizationGUI>(true), nullptr);
  std::vector<CharacterType> locked;
  for (CharacterManager* c : CharactersManager::CharactersData())
    if (!c->IsAvailable()) locked.push_back(c->Type());
  ASSERT_GE(locked.size(), 2u);

  Tarnwick::UI::BasePopup::Open<UnlockLevelPopup>(
      Tarnwick::UI::MakeViewParam(UnlockLevelPopup::LevelIndex, 3));
  ASSERT_TRUE(StepUntil([] { return UiScript::IsViewOpen("UnlockLevelPopup"); }, 600));
  const CharacterType before = CustomizationGUI::Current();
  CharactersManager::SetCharacterAvailable(locked[0], true);
  StepFor(1.5f);
  EXPECT_EQ(CustomizationGUI::Current(), before) << "not while the popup is up";
  Tarnwick::UI::BasePopup::CloseLast();
  ASSERT_TRUE(StepUntil([] { return Tarnwick::UI::BasePopup::IsStackEmpty(); }, 600));
  StepFor(3);  // the glide takes a little over two seconds
  EXPECT_EQ(CustomizationGUI::Current(), locked[0]);

  CharactersManager::SetCharacterAvailable(locked[1], true);
  StepFor(3);
  EXPECT_EQ(CustomizationGUI::Current(), locked[1]);
}

}  // namespace

namespace {

struct DailyButtonCase {
  engine::RuntimePlatform platform;
  bool canClaim;
  bool subscribed;
  bool visible;
  bool vipLabel;
  const char* opens;
};

// Off the iPhone the daily-bonus button is there only while a bonus waits. On the iPhone it
// stays while no subscription runs, labelled VIP and leading to the subscription until a
// bonus can be claimed.
TEST_F(MainPageTest, TheDailyBonusButtonFollowsThePlatformTheBonusAndTheSubscription) {
  using P = engine::RuntimePlatform;
  const DailyButtonCase cases[] = {
      {P::LinuxPlayer, true, false, true, false, "DailyBonusPopup"},
      {P::LinuxPlayer, false, false, false, false, nullptr},
      {P::Android, false, false, false, false, nullptr},
      {P::IPhonePlayer, false, false, true, true, "SubscriptionPopup"},
      {P::IPhonePlayer, false, true, false, true, nullptr},
      {P::IPhonePlayer, true, true, true, false, "DailyBonusPopup"},
      {P::IPhonePlayer, true, false, true, false, "DailyBonusPopup"},
  };
  MainPage* page = StartToMainPage();
  ASSERT_NE(page, nullptr);
  for (const DailyButtonCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.platform)) + " claim " + std::to_string(c.canClaim) +
                 " subscribed " + std::to_string(c.subscribed));
    engine::Platform::SetCurrentForTests(c.platform);
    Subscription::SetEnabled(c.subscribed);
    DailyController::SetCanShowDaily(c.canClaim);
    ASSERT_EQ(DailyController::CanShowDaily(), c.canClaim);
    EXPECT_EQ(Active(page->_dailyBonusButton->gameObject()), c.visible);
    EXPECT_EQ(page->_dailyBonusButtonText->Value(),
              c.vipLabel ? Texts::Buttons::Vip() : Texts::DailyBonus::DailyBonusText());
    if (!c.opens) continue;
    page->_dailyBonusButton->Click.Raise();
    EXPECT_TRUE(StepUntil([&] { return UiScript::IsViewOpen(c.opens); }, 600));
    EXPECT_FALSE(UiScript::IsViewOpen(std::string(c.opens) == "SubscriptionPopup" ? "DailyBonusPopup"
                                                                                  : "SubscriptionPopup"));
    Tarnwick::UI::BasePopup::CloseAll(nullptr);
    ASSERT_TRUE(StepUntil([] { return Tarnwick::UI::BasePopup::IsStackEmpty(); }, 600));
  }
  engine::Platform::ClearCurrentForTests();
  Subscription::SetEnabled(false);
}

}  // namespace
