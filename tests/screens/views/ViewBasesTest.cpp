/*
 * Checks the shared behaviour of pages, popups and message boxes against the live game layers. The
 * load tables are read first as plain data, then walked to build the views from their templates.
 * Smaller tests make their own views, register them with the static stacks, and open and close
 * them while watching position and state. Page changes also borrow a cover from the object pool
 * and return it when the wipe ends. The stacks, the pool and the back-key lock are reached through
 * static members, so the order of steps within a test matters.
 */
#include "ScreensFixture.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/Transition.h"
#include "screens/GamePage.h"
#include "screens/main/MainPage.h"
#include "screens/startup/LoadingPage.h"
#include "screens/views/GlobalEventHandlers.h"
#include "screens/views/LoadingBlocker.h"
#include "screens/views/MessageBox.h"
#include "screens/views/Page.h"
#include "ui/core/Button.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/PageManager.h"

using Tarnwick::UI::BaseMessageBox;
using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::Button;
using Tarnwick::UI::Page;
using Tarnwick::UI::Recycler;

namespace {

class TestPage : public Page {};
class TestBox : public Tarnwick::UI::MessageBox {};

class ViewBasesTest : public screens_test::ScreensTest {
 protected:
  // Builds a view in code instead of from a template, parked off screen and inactive. It isn't
  // registered yet: the caller passes it to Registration before Open. z is the depth that opening
  // and closing have to keep.
  template <typename T>
  T* Make(const std::string& name, float z) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({1000, 1000, z});
    auto* view = go->AddComponent<T>();
    go->SetActive(false);
    return view;
  }
  // Effect sources sounding now.
  int SfxPlaying() {
    int n = 0;
    // An empty slot counts as silent: the null test comes first, and each sounding source adds
    // true, that is 1.
    for (auto& source : MusicManager::Instance()->SFXSources) n += source && source->isPlaying();
    return n;
  }
};

// Every row's path is its kind's folder and the exact type name, in the game's order.
TEST_F(ViewBasesTest, TheLoadHooksRegisterAllThirtyFourViewsBeforeTheFirstScene) {
  // Flattens a table to "Name path" strings, so a failed comparison prints readable rows, and a
  // wrong order fails as well as a wrong entry.
  auto rows = [](const std::vector<std::pair<Tarnwick::UI::Type, std::string>>& table) {
    std::vector<std::string> out;
    for (const auto& [type, path] : table) out.push_back(type.Name() + " " + path);
    return out;
  };
  using Strings = std::vector<std::string>;
  EXPECT_EQ(rows(BasePage::TypePath),
            (Strings{"GamePage UI/Page/GamePage", "GamePlusPage UI/Page/GamePlusPage",
                     "LoadingPage UI/Page/LoadingPage", "MainPage UI/Page/MainPage"}));
  Strings popups;
  // Folder and name are joined for each entry, so LanguagePopup becomes "LanguagePopup
  // UI/Popup/LanguagePopup". With the 4 pages above and the 3 boxes below, these 27 make the 34
  // views.
  for (const char* name : {"ChainSubscriptionPopup",
                           "ChangeCharactersPopup",
                           "ChestPopup",
                           "CinemaPopup",
                           "DailyBonusPopup",
                           "DailyQuestsPopup",
                           "DebugPopup",
                           "EndGamePopup",
                           "FirstInfoPopup",
                           "GameOverPopup",
                           "GamePlusLevelFinish",
                           "HardModeGameOverPopup",
                           "InfoWindow",
                           "InstagramPopup",
                           "LanguagePopup",
                           "LeaderboardPopup",
                           "OfflineRewardPopup",
                           "PackOfferPopup",
                           "PausePopup",
                           "SecondInfoPopup",
                           "SettingsPopup",
                           "ShopPopup",
                           "SpecialOfferPopup",
                           "SubscriptionPopup",
                           "ThirdInfoPopup",
                           "UnlockLevelPopup",
                           "UpgradePopup"})
    popups.push_back(std::string(name) + " UI/Popup/" + name);
  ASSERT_EQ(popups.size(), 27u);
  EXPECT_EQ(rows(BasePopup::TypePath), popups);
  EXPECT_EQ(rows(BaseMessageBox::TypePath),
            (Strings{"Dialog UI/MessageBox/Dialog", "Monolog UI/MessageBox/Monolog",
                     "SimpleMonolog UI/MessageBox/SimpleMonolog"}));
  // The stacks know each row's kind, and the two system pages, before any view exists.
  for (const auto& [type, path] : BasePage::TypePath) EXPECT_TRUE(type.IsPage()) << path;
  for (const auto& [type, path] : BasePopup::TypePath) EXPECT_TRUE(type.IsPopup()) << path;
  for (const auto& [type, path] : BaseMessageBox::TypePath) EXPECT_TRUE(type.IsMessageBox()) << path;
  // The indexes follow the lists above: row 2 is LoadingPage, row 3 MainPage, and popup row 14,
  // counted from 0, LanguagePopup. Inserting a row earlier shifts them.
  EXPECT_TRUE(BasePage::TypePath[2].first.IsLoadingPage());
  EXPECT_TRUE(BasePage::TypePath[3].first.IsMainPage());
  EXPECT_EQ(BasePopup::TypePath[14].first, Tarnwick::UI::Type::Of<LanguagePopup>());
  EXPECT_EQ(BasePage::LoadingPagePath, "UI/Page/LoadingPage");
  EXPECT_EQ(BasePage::MainPagePath, "UI/Page/MainPage");
}

// Every view of the three tables loads from its template; one whose template is missing is
// reported once with its path and the others still load.
struct PopupWithoutTemplate : Tarnwick::UI::PopupKind {};

TEST_F(ViewBasesTest, EveryViewLoadsFromItsTemplateAndAMissingOneIsReportedByPath) {
  // The limit of 200 frames replaces the default 120, as a whole table is loaded in one routine.
  // RunToEnd fails the test if the routine is still running then.
  RunToEnd(Tarnwick::UI::PageManager::LoadAll(), 200);
  RunToEnd(Tarnwick::UI::PopupManager::LoadAll(), 200);
  RunToEnd(Tarnwick::UI::MessageBoxManager::LoadAll(), 200);
  EXPECT_EQ(log.Count("path: "), 0) << "every shipped view has its template";
  EXPECT_NE(BasePopup::Get<LanguagePopup>(), nullptr);
  EXPECT_NE(BasePage::GetPage<GamePage>(), nullptr);
  EXPECT_NE(BasePage::GetPage<LoadingPage>(), nullptr);
  EXPECT_NE(BasePage::GetPage<MainPage>(), nullptr);

  // The table is static, so a copy is kept to restore it. The extra row goes to the front: the
  // loader then meets the missing template first and has to carry on to reach the real ones.
  const auto shipped = BasePopup::TypePath;
  BasePopup::TypePath.insert(BasePopup::TypePath.begin(), {Tarnwick::UI::Type::Of<PopupWithoutTemplate>(),
                                                           "UI/Popup/PopupWithoutTemplate"});
  RunToEnd(Tarnwick::UI::PopupManager::LoadAll(), 200);
  // This runs even when the load takes too many frames, because the ASSERT in RunToEnd returns
  // from that helper alone.
  BasePopup::TypePath = shipped;
  EXPECT_EQ(log.Count("path: UI/Popup/PopupWithoutTemplate"), 1);
  EXPECT_EQ(log.Count("path: "), 1) << "only the missing one";
  EXPECT_NE(BasePopup::Get<LanguagePopup>(), nullptr);
}

// The blocker holds the back key from the moment it leaves the pool until it returns.
TEST_F(ViewBasesTest, ALoadingBlockerLocksTheBackKeyWhileItIsOutOfThePool) {
  Tarnwick::UI::BackManager::IsLocked = false;
  auto* blocker = Recycler::Get<Tarnwick::UI::LoadingBlocker>();
  ASSERT_NE(blocker, nullptr) << "no LoadingBlocker entry in UI/Recycler";
  EXPECT_TRUE(Tarnwick::UI::BackManager::IsLocked);
  Recycler::Release(blocker);
  EXPECT_FALSE(Tarnwick::UI::BackManager::IsLocked);
}

TEST_F(ViewBasesTest, AListContainersBoundsAreHalfItsHeightAboveAndBelowItsLocalY) {
  auto* parent = engine::GameObject::Create("List");
  parent->transform()->SetPosition({5, 5, 0});
  auto* go = engine::GameObject::Create("Box");
  go->transform()->SetParent(parent->transform());
  go->transform()->SetLocalPosition({0, 1.5f, 0});
  auto* box = go->AddComponent<Tarnwick::UI::ListViewContainer>();
  box->SetSize({4, 3});
  EXPECT_EQ(box->Size(), (engine::Vector2{4, 3}));
  // Local y 1.5 plus and minus half of 3 gives 3 and 0. The parent sits at y 5, so bounds taken in
  // world space would come out as 8 and 5 and fail.
  EXPECT_FLOAT_EQ(box->TopBoundY(), 3.0f);
  EXPECT_FLOAT_EQ(box->BottomBoundY(), 0.0f);
}

TEST_F(ViewBasesTest, AMessageBoxAppearsAndGoesAtOnceKeepingItsDepth) {
  auto* box = Make<TestBox>("Box", -30);
  BaseMessageBox::Registration(box);
  BaseMessageBox::Open<TestBox>(Tarnwick::UI::MakeViewParam());
  EXPECT_EQ(box->transform()->position(), engine::Vector3(0, 0, -30));
  EXPECT_EQ(box->State, ViewState::Open);
  BaseMessageBox::CloseLast();
  EXPECT_EQ(box->transform()->position(), engine::Vector3(1000, 1000, -30));
  EXPECT_EQ(box->State, ViewState::Close);
}

TEST_F(ViewBasesTest, APageChangeWipesACoverAcrossAndGivesItBack) {
  // A cover already in the pool, as the start-up pre-filling leaves it.
  Recycler::Release(engine::GameObject::Create("Cover")->AddComponent<Transition>());
  auto* first = Make<TestPage>("First", 2);
  BasePage::Registration(first);

  BasePage::Open<TestPage>();
  Transition* fade = Page::ScreenFade.Get();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->transform()->parent(), first->transform());
  EXPECT_EQ(first->transform()->position(), engine::Vector3(0, 0, 2));
  // The page is in place at once, and the cover starts centred on it at depth -20. The cover is
  // the page's child, so its world position is checked, not its local one.
  EXPECT_EQ(fade->transform()->position(), engine::Vector3(0, 0, -20));
  Seconds(0.3f);
  EXPECT_GT(fade->transform()->position().x, 1);
  EXPECT_LT(fade->transform()->position().x, 54);
  Seconds(0.4f);
  EXPECT_EQ(Page::ScreenFade.Get(), nullptr);
  EXPECT_FALSE(fade->gameObject()->activeSelf());  // back in the pool
  EXPECT_TRUE(BasePage::IsOpened<TestPage>());

  BasePage::CloseLast();
  ASSERT_EQ(Page::ScreenFade.Get(), fade);  // the same cover, borrowed again
  // On closing the cover starts on the left at -55 while the page stays put; the page is parked
  // later, within the 0.7 s or 42 frames stepped below.
  EXPECT_EQ(fade->transform()->position(), engine::Vector3(-55, 0, -20));
  EXPECT_EQ(first->transform()->position(), engine::Vector3(0, 0, 2));
  Seconds(0.7f);
  EXPECT_EQ(first->transform()->position(), engine::Vector3(1000, 1000, 2));
  EXPECT_EQ(Page::ScreenFade.Get(), nullptr);
  EXPECT_FALSE(BasePage::IsOpened<TestPage>());
}

TEST_F(ViewBasesTest, WithoutACoverInThePoolAPageStillOpensAndCloses) {
  auto* page = Make<TestPage>("Page", 0);
  BasePage::Registration(page);
  // No frames are stepped here: without a cover there is no wipe to wait for, so opening and
  // closing must finish inside the calls.
  BasePage::Open<TestPage>();
  EXPECT_TRUE(BasePage::IsOpened<TestPage>());
  EXPECT_TRUE(log.Has("[Page] No screen cover in the pool for Page"));
  BasePage::CloseLast();
  EXPECT_EQ(page->transform()->position().x, 1000);
}

TEST_F(ViewBasesTest, EveryButtonClickPlaysThePositiveClickOnce) {
  auto* button = engine::GameObject::Create("Plain")->AddComponent<Button>();
  ASSERT_EQ(SfxPlaying(), 0);
  button->OnClick(Tarnwick::UI::InputTouch());
  EXPECT_EQ(SfxPlaying(), 1);

  // Wiring it again (a second start in one process) adds no second sound.
  MusicManager::StopAllSFX();
  // The sounds are stopped first, so the count restarts at 0 and a second subscription would show
  // as 2.
  Tarnwick::UI::GlobalEventHandlers::Initialize();
  button->OnClick(Tarnwick::UI::InputTouch());
  EXPECT_EQ(SfxPlaying(), 1);
}

}  // namespace
