/*
 * Opens message boxes, popups and pages through their static calls and follows what happens in a
 * trace of view callbacks and in the views' states. Boxes wait in a queue and show one at a time;
 * popups and pages stack below them, and a back key press is answered by the highest layer in use.
 * The remaining tests cover what the views lean on: input blockers, layers, parameter bags,
 * one-shot events and loading progress. Views finish their animations at once unless made with
 * false, in which case the test finishes them by hand.
 */
#include <gtest/gtest.h>

#include "TestViews.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "support/TestSupport.h"
#include "ui/core/Recycler.h"
#include "ui/views/BackManager.h"
#include "ui/views/Blocker.h"
#include "ui/views/LayerManager.h"
#include "ui/views/LoadingProgress.h"
#include "ui/views/PageManager.h"

using namespace viewtest;
using testing_support::HeadlessApp;
using testing_support::LogCapture;
using Strings = std::vector<std::string>;

namespace {

int Count(const Strings& trace, const std::string& s) {
  return static_cast<int>(std::count(trace.begin(), trace.end(), s));
}

// A bag that writes its own name to the trace when its request is closed, which tells apart
// requests that share one view.
ViewParamPtr ClosedCounter(const std::string& name) {
  auto bag = MakeViewParam("Message", name);
  bag->Closed.Add([name] { Note(name + ".Closed"); });
  return bag;
}

class MessageBoxTest : public ::testing::Test {
 protected:
  HeadlessApp app{"Test"};
  LogCapture log;
};

TEST_F(MessageBoxTest, BoxesShowOneAtATimeInRequestOrderEachWithItsOwnBag) {
  auto* dialog = MakeBox<Dialog>("dialog");
  auto* monolog = MakeBox<Monolog>("monolog");
  auto a = ClosedCounter("a"), b = ClosedCounter("b"), c = ClosedCounter("c");
  BaseMessageBox::Open<Dialog>(a);
  BaseMessageBox::Open<Monolog>(b);
  BaseMessageBox::Open<Dialog>(c);
  EXPECT_EQ(dialog->State, ViewState::Open);
  EXPECT_FALSE(monolog->gameObject()->activeSelf());
  // Drops what has been noted so far, so that the later trace covers the closing alone.
  TakeTrace();

  BaseMessageBox::CloseLast();
  // Closing the first box shows the next at once, with no frame between, and hands it the bag it
  // was queued with.
  EXPECT_EQ(monolog->openParams.back(), b);
  EXPECT_EQ(monolog->State, ViewState::Open);
  BaseMessageBox::CloseLast();
  // The dialog is used a second time here, for c: three requests are served by two views.
  EXPECT_EQ(dialog->openParams.back(), c);
  BaseMessageBox::CloseLast();
  auto trace = TakeTrace();
  EXPECT_EQ(Count(trace, "a.Closed"), 1);
  EXPECT_EQ(Count(trace, "b.Closed"), 1);
  EXPECT_EQ(Count(trace, "c.Closed"), 1);
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  EXPECT_FALSE(dialog->gameObject()->activeSelf());

  size_t logged = log.entries().size();
  BaseMessageBox::CloseLast();  // empty: nothing, not even a log line
  EXPECT_EQ(log.entries().size(), logged);
}

TEST_F(MessageBoxTest, TheSameBoxQueuedTwiceClosesTheFirstRequestBeforeShowingTheSecond) {
  auto* dialog = MakeBox<Dialog>("dialog");
  auto first = ClosedCounter("first"), second = ClosedCounter("second");
  BaseMessageBox::Open<Dialog>(first);
  BaseMessageBox::Open<Dialog>(second);
  TakeTrace();
  BaseMessageBox::CloseLast();
  // The view goes through its whole close, including the request's Closed event, before it opens
  // again, so the first caller hears of its end before the second request shows.
  EXPECT_EQ(TakeTrace(),
            (Strings{"dialog.OnCloseStart", "dialog.PlayClose", "dialog.OnCloseComplete", "first.Closed",
                     "dialog.OnOpenStart", "dialog.PlayOpen", "dialog.OnOpenComplete"}));
  EXPECT_TRUE(dialog->gameObject()->activeSelf());
  EXPECT_EQ(dialog->State, ViewState::Open);
  BaseMessageBox::CloseLast();
  EXPECT_EQ(TakeTrace().back(), "second.Closed");
  EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(MessageBoxTest, SingleBoxesAreQueuedOnceAndCloseAllDropsTheRestUnshown) {
  MakeBox<Dialog>("dialog");
  auto* notice = MakeBox<SingleNotice>("notice");
  MakeBox<Monolog>("monolog");
  BaseMessageBox::Open<Dialog>(MakeViewParam());
  BaseMessageBox::Open<SingleNotice>(MakeViewParam());
  BaseMessageBox::Open<SingleNotice>(MakeViewParam());
  BaseMessageBox::Open<Monolog>(MakeViewParam());
  BaseMessageBox::Open<Monolog>(MakeViewParam());
  // Five requests make four entries: the second notice is dropped, while the ordinary box is
  // queued twice.
  EXPECT_EQ(BaseMessageBox::Queue().size(), 4u);

  bool done = false;
  BaseMessageBox::CloseAll([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  // Never shown, so no bag reached it; CloseAll does not open the waiting boxes in turn.
  EXPECT_TRUE(notice->openParams.empty());
}

// The back key, polled by every open view, closes only the topmost layer, once per press.
class BackKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = MakePage<MainTestPage>("main");
    game = MakePage<GameTestPage>("game");
    pause = MakePopup<PausePopup>("pause");
    dialog = MakeBox<Dialog>("dialog");
    // Opened from the lowest layer to the highest: the main page, a page over it, a popup and a
    // message box.
    PageManager::Open<MainTestPage>();
    PageManager::Open<GameTestPage>();
    BasePopup::Open<PausePopup>();
    BaseMessageBox::Open<Dialog>(MakeViewParam());
    app.Step(2);
  }
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    // The key has to go up in a frame of its own, or the next call would not be a new press.
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  // The lock is static and would otherwise stay on for the tests that follow.
  void TearDown() override { BackManager::IsLocked = false; }
  HeadlessApp app{"Test"};
  MainTestPage* main = nullptr;
  GameTestPage* game = nullptr;
  PausePopup* pause = nullptr;
  Dialog* dialog = nullptr;
};

TEST_F(BackKeyTest, EachPressClosesOnlyTheTopLayer) {
  PressBack();
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
  EXPECT_EQ(game->State, ViewState::Open);
  PressBack();
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_EQ(game->State, ViewState::Open);
  PressBack();
  // The stack counts as empty although the main page is open: the main page is not part of it.
  EXPECT_TRUE(BasePage::IsStackEmpty());
  EXPECT_EQ(main->State, ViewState::Open);
  // From the main page with nothing stacked the press does nothing here.
  PressBack();
  EXPECT_EQ(main->State, ViewState::Open);
}

TEST_F(BackKeyTest, TheLockHoldsPopupsAndPagesButNotMessageBoxes) {
  BackManager::IsLocked = true;
  PressBack();
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  // The first press closed the box in spite of the lock; with the popup now on top, this one is
  // held back.
  PressBack();
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
  EXPECT_EQ(game->State, ViewState::Open);
}

TEST_F(BackKeyTest, RequestsFromLowerLayersDoNothingWhileAHigherOneIsUp) {
  game->PressBack();
  pause->PressBack();
  EXPECT_EQ(BaseMessageBox::Queue().size(), 1u);
  EXPECT_FALSE(BasePopup::IsStackEmpty());
  dialog->PressBack();
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  // The box is gone but the popup is still above the page, so the page's request is ignored again.
  game->PressBack();
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
  // The request closes the top of the instigator's layer, whoever sent it.
  BackManager::Back(nullptr);
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
}

TEST_F(BackKeyTest, AViewStillOpeningIgnoresTheKey) {
  BaseMessageBox::CloseLast();
  BasePopup::CloseLast();
  // Made with false, the popup stays in its opening animation, because nothing here finishes it.
  auto* shop = MakePopup<ShopPopup>("shop", false);
  BasePopup::Open<ShopPopup>();
  app.Step();
  PressBack();
  EXPECT_TRUE(shop->OpenPending());
  EXPECT_FALSE(shop->ClosePending());
  // The page under it does not answer either: the popup layer is not empty.
  EXPECT_EQ(game->State, ViewState::Open);
}

TEST(BlockerTest, AnAnimatingViewHoldsAnActiveBlockerOnItsLayerUntilItCompletes) {
  HeadlessApp app{"Test"};
  auto* pause = MakePopup<PausePopup>("pause", false);
  // Looks for active blockers only; a parked one is inactive and does not count.
  auto blockers = [] { return engine::FindObjectsOfType<Blocker>(false); };
  BasePopup::Open<PausePopup>();
  // An assertion that ends the test, since the next line reads the first element.
  ASSERT_EQ(blockers().size(), 1u);
  EXPECT_EQ(blockers()[0]->gameObject()->layer(), LayerManager::Popup());
  pause->FinishOpen();
  EXPECT_TRUE(blockers().empty());
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(Blocker)), 1u);
  // A second transition reuses the parked blocker.
  BasePopup::CloseLast();
  EXPECT_EQ(blockers().size(), 1u);
  pause->FinishClose();
  EXPECT_TRUE(blockers().empty());
  // Still 1: had the closing made a blocker of its own, two would be parked now.
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(Blocker)), 1u);
}

TEST(LayerManagerTest, LayersComeFromTheAssetAndByViewKind) {
  HeadlessApp app{"Test"};
  EXPECT_EQ(LayerManager::Popup(), 13);
  EXPECT_EQ(LayerManager::MessageBoxBox(), 16);
  EXPECT_EQ(LayerManager::GetLayer<PausePopup>(), 13);
  EXPECT_EQ(LayerManager::GetLayer<Dialog>(), 16);
  EXPECT_EQ(LayerManager::GetLayer<GameTestPage>(), LayerManager::Page());
  // An empty type belongs to no kind of view and gives -1.
  EXPECT_EQ(LayerManager::GetLayer(Type()), -1);
}

TEST(ViewParamTest, FirstValueWinsAndMissingKeysThrow) {
  ViewParam bag("LevelIndex", 3);
  // Adding a key that is already there changes nothing, so the value stays 3.
  bag.Add("LevelIndex", 7);
  EXPECT_EQ(bag.Get<int>("LevelIndex"), 3);
  EXPECT_FALSE(bag.ContainsKey("Header"));
  EXPECT_THROW(bag["Header"], std::out_of_range);
  // A key with an empty value still counts as present; presence and content are separate
  // questions.
  bag.Add("Header", std::any());
  EXPECT_TRUE(bag.ContainsKey("Header"));
}

TEST(ViewProtocolTest, AHandlerAddedWhileTheOneShotEventRunsIsDropped) {
  HeadlessApp app{"Test"};
  auto* pause = MakePopup<PausePopup>("pause", false);
  int late = 0;
  // The event drops its handlers after running them, including the one added meanwhile. If it
  // emptied its list before the run, the new handler would survive and the second completion would
  // call it.
  pause->OpenAnimationCompleted.Add([&] { pause->OpenAnimationCompleted.Add([&] { ++late; }); });
  pause->CompleteAnimationOpen();
  pause->CompleteAnimationOpen();
  EXPECT_EQ(late, 0);
}

TEST(LoadingProgressTest, ValuesClampAndTheViewAverages) {
  LoadingProgressView view;
  // With no progress attached the average is 0, not a division by zero.
  EXPECT_EQ(view.Value(), 0);
  LoadingProgress a(&view), b(&view);
  a.SetValue(150);
  EXPECT_EQ(a.Value(), 100);
  a.SetValue(-5);
  EXPECT_EQ(a.Value(), 0);
  a.SetValue(20);
  // Each report adds the step: two of 30 bring b to 60, and with a at 20 the average is 40.
  b.Step = 30;
  b.Report();
  b.Report();
  // b joined the view when it was constructed, so adding it again has no effect; counted twice, it
  // would raise the average to about 46.7.
  view.Add(&b);
  EXPECT_FLOAT_EQ(view.Value(), 40);
}

}  // namespace
