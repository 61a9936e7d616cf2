#include <gtest/gtest.h>

#include "TestViews.h"
#include "support/TestSupport.h"
#include "ui/views/PageManager.h"

using namespace viewtest;
using testing_support::HeadlessApp;
using testing_support::LogCapture;
using Strings = std::vector<std::string>;

namespace {

class PageStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = MakePage<MainTestPage>("main");
    game = MakePage<GameTestPage>("game");
    other = MakePage<OtherTestPage>("other");
    BasePage::OpenStart.Add([](BasePage* p) { Note("OpenStart:" + Type::Of(*p).Name()); });
    BasePage::OpenComplete.Add([](BasePage* p) { Note("OpenComplete:" + Type::Of(*p).Name()); });
    PageManager::Open<MainTestPage>();
    TakeTrace();
  }
  void TearDown() override {
    BasePage::OpenStart.Clear();
    BasePage::OpenComplete.Clear();
  }
  Strings StackNames() {
    Strings out;
    for (auto& t : BasePage::Stack()) out.push_back(t.Name());
    return out;
  }
  HeadlessApp app{"Test"};
  LogCapture log;
  MainTestPage* main = nullptr;
  GameTestPage* game = nullptr;
  OtherTestPage* other = nullptr;
};

TEST_F(PageStackTest, OpeningClosesTheOldPageFirstAndRefusesRequestsUntilTheNewOneHasOpened) {
  ASSERT_EQ(main->State, ViewState::Open);
  game->instant = false;
  auto bag = MakeViewParam("LevelIndex", 3);
  PageManager::Open<GameTestPage>(bag);

  // The continuation runs inside the closed page's completion, before its OnCloseComplete.
  EXPECT_EQ(TakeTrace(), (Strings{"main.OnCloseStart", "main.PlayClose", "game.OnOpenStart", "game.PlayOpen",
                                  "OpenStart:GameTestPage", "main.OnCloseComplete"}));
  EXPECT_EQ(game->State, ViewState::Close);
  EXPECT_EQ(game->openParams.back(), bag);

  PageManager::Open<OtherTestPage>();
  EXPECT_EQ(log.Count("[PageStack] Request on open OtherTestPage rejected, transition in progress.",
                      static_cast<int>(engine::LogType::Warning)),
            1);
  EXPECT_EQ(StackNames(), Strings{"GameTestPage"});
  EXPECT_TRUE(TakeTrace().empty());

  game->FinishOpen();
  EXPECT_EQ(TakeTrace(), (Strings{"game.OnOpenComplete", "OpenComplete:GameTestPage"}));
  EXPECT_EQ(game->State, ViewState::Open);
  EXPECT_FALSE(main->gameObject()->activeSelf());
  EXPECT_FALSE(BasePage::IsTransitionInProgress());
}

TEST_F(PageStackTest, ClosingTheLastStackedPageShowsTheMainPageAgainWithANullParameter) {
  PageManager::Open<GameTestPage>(MakeViewParam());
  TakeTrace();
  BasePage::CloseLast();
  EXPECT_EQ(TakeTrace(), (Strings{"game.OnCloseStart", "game.PlayClose", "main.OnOpenStart(null)",
                                  "main.PlayOpen", "main.OnOpenComplete", "OpenComplete:MainTestPage",
                                  "OpenStart:MainTestPage", "game.OnCloseComplete"}));
  EXPECT_TRUE(BasePage::IsStackEmpty());
  EXPECT_EQ(main->State, ViewState::Open);
  EXPECT_TRUE(main->gameObject()->activeSelf());
  EXPECT_FALSE(game->gameObject()->activeSelf());
}

TEST_F(PageStackTest, StackSurgery) {
  PageManager::Open<GameTestPage>();
  PageManager::Open<OtherTestPage>();
  ASSERT_EQ(StackNames(), (Strings{"GameTestPage", "OtherTestPage"}));

  // A page deeper in the stack comes back to the top; the entries above it go.
  PageManager::Open<GameTestPage>();
  EXPECT_EQ(StackNames(), Strings{"GameTestPage"});
  EXPECT_EQ(game->State, ViewState::Open);
  EXPECT_EQ(other->State, ViewState::Close);

  // The page on top is not opened again.
  PageManager::Open<GameTestPage>();
  EXPECT_TRUE(log.Has("rejected, already opened."));

  // The main page empties the stack, setting the states of what it drops to Close.
  PageManager::Open<OtherTestPage>();
  PageManager::Open<MainTestPage>();
  EXPECT_TRUE(BasePage::IsStackEmpty());
  EXPECT_EQ(main->State, ViewState::Open);
  EXPECT_EQ(game->State, ViewState::Close);
  EXPECT_EQ(other->State, ViewState::Close);
  PageManager::Open<MainTestPage>();
  EXPECT_TRUE(log.Has("[PageStack] Request on open MainPage rejected, already opened."));

  BasePage::Close(Type::Of<MainTestPage>());
  EXPECT_TRUE(log.Has("Main page close impossible"));
  BasePage::CloseLast();
  EXPECT_EQ(log.Count("Stack is empty", static_cast<int>(engine::LogType::Warning)), 1);
}

TEST_F(PageStackTest, PagesOverTheLoadingPageAndItsRestart) {
  auto* loading = MakePage<LoadingTestPage>("loading");
  PageManager::OpenLoadingPage(MakeViewParam("ignored", 1));
  EXPECT_EQ(loading->State, ViewState::Open);
  ASSERT_EQ(loading->openParams.size(), 1u);
  // The caller's bag is not used; the loading page gets a new empty one.
  ASSERT_TRUE(loading->openParams[0]);
  EXPECT_FALSE(loading->openParams[0]->ContainsKey("ignored"));

  PageManager::Open<GameTestPage>();
  EXPECT_EQ(StackNames(), Strings{"GameTestPage"});
  EXPECT_EQ(loading->State, ViewState::Close);
  EXPECT_EQ(game->State, ViewState::Open);

  // The page opened over the loading page closes onto the main page.
  TakeTrace();
  BasePage::CloseLast();
  EXPECT_EQ(main->State, ViewState::Open);
  EXPECT_TRUE(BasePage::IsStackEmpty());

  // Restart: an open loading page closes the popups over it and runs its opening work
  // again, without an animation.
  PageManager::OpenLoadingPage();
  ASSERT_EQ(loading->State, ViewState::Open);
  auto* pause = MakePopup<PausePopup>("pause");
  BasePopup::Open<PausePopup>();
  TakeTrace();
  PageManager::OpenLoadingPage();
  EXPECT_EQ(TakeTrace(), (Strings{"pause.OnCloseStart", "pause.PlayClose", "loading.OnOpenStart",
                                  "pause.OnCloseComplete"}));
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_EQ(pause->State, ViewState::Close);
  EXPECT_EQ(loading->State, ViewState::Open);
}

// The loading page's work may end inside its own opening wipe. Its request for the
// first page then waits for the wipe to end: refused, the game would stay on the loading
// page for good. Other transitions still refuse requests.
TEST_F(PageStackTest, APageAskedForWhileTheLoadingPageOpensOpensOnceItsWipeHasEnded) {
  auto* loading = MakePage<LoadingTestPage>("loading", false);
  PageManager::OpenLoadingPage();
  ASSERT_TRUE(loading->OpenPending());
  ASSERT_TRUE(BasePage::IsTransitionInProgress());

  PageManager::Open<GameTestPage>(MakeViewParam("LevelIndex", 1));
  PageManager::Open<OtherTestPage>();  // a later request replaces the waiting one
  PageManager::Open<GameTestPage>(MakeViewParam("LevelIndex", 1));
  EXPECT_FALSE(log.Has("rejected, transition in progress"));
  EXPECT_EQ(log.Count("waits for the loading page to open"), 3);
  EXPECT_TRUE(game->openParams.empty());
  TakeTrace();

  loading->FinishOpen();
  ASSERT_TRUE(loading->ClosePending());
  loading->FinishClose();
  EXPECT_EQ(loading->State, ViewState::Close);
  EXPECT_EQ(game->State, ViewState::Open);
  EXPECT_EQ(other->State, ViewState::Close);
  EXPECT_EQ(StackNames(), Strings{"GameTestPage"});
  ASSERT_EQ(game->openParams.size(), 1u);
  EXPECT_EQ(game->openParams[0]->Get<int>("LevelIndex"), 1);
  EXPECT_FALSE(BasePage::IsTransitionInProgress());

  // Nothing is left waiting, and an ordinary transition refuses as before.
  game->instant = false;
  PageManager::Open<OtherTestPage>();
  ASSERT_TRUE(BasePage::IsTransitionInProgress());
  PageManager::Open<MainTestPage>();
  EXPECT_TRUE(log.Has("[PageStack] Request on open MainTestPage rejected, transition in progress."));
  game->FinishClose();
  EXPECT_EQ(other->State, ViewState::Open);
  EXPECT_FALSE(BasePage::IsTransitionInProgress());
}

TEST_F(PageStackTest, AnAlwaysActivePageStaysActiveAfterItCloses) {
  game->ActiveBehaviour = ActiveBehaviour::AlwaysActive;
  PageManager::Open<GameTestPage>();
  PageManager::Open<OtherTestPage>();
  EXPECT_TRUE(game->gameObject()->activeSelf());
  BasePage::CloseLast();
  EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(PageStackTest, RefusedRequests) {
  PageManager::Open<LoadingTestPage>();
  EXPECT_TRUE(log.Has("[PageStack] Can't open page LoadingTestPage: not registered"));
  PageManager::OpenLoadingPage();
  EXPECT_TRUE(log.Has("[PageStack] Can't open page LoadingPage: not registered"));
  BasePage::Registration(game);
  EXPECT_TRUE(log.Has("[Page] Page with type GameTestPage already registered"));
}

}  // namespace
