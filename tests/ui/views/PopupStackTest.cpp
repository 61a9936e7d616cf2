#include <gtest/gtest.h>

#include "TestViews.h"
#include "support/TestSupport.h"

using namespace viewtest;
using testing_support::HeadlessApp;
using testing_support::LogCapture;
using Strings = std::vector<std::string>;

namespace {

// A bag whose callbacks write to the trace as "<name>.Open" and so on.
ViewParamPtr TracedBag(const std::string& name) {
  auto bag = MakeViewParam("name", name);
  bag->Open.Add([name] { Note(name + ".Open"); });
  bag->Opened.Add([name] { Note(name + ".Opened"); });
  bag->Close.Add([name] { Note(name + ".Close"); });
  bag->Closed.Add([name] { Note(name + ".Closed"); });
  return bag;
}

class PopupStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pause = MakePopup<PausePopup>("pause");
    shop = MakePopup<ShopPopup>("shop");
    reward = MakePopup<RewardPopup>("reward");
    BasePopup::OpenStart.Add([](BasePopup* p) { Note("OpenStart:" + Type::Of(*p).Name()); });
    BasePopup::OpenComplete.Add([](BasePopup* p) { Note("OpenComplete:" + Type::Of(*p).Name()); });
    BasePopup::CloseStart.Add([](BasePopup* p) { Note("CloseStart:" + Type::Of(*p).Name()); });
    BasePopup::CloseComplete.Add([](BasePopup* p) { Note("CloseComplete:" + Type::Of(*p).Name()); });
    TakeTrace();
  }
  void TearDown() override {
    BasePopup::OpenStart.Clear();
    BasePopup::OpenComplete.Clear();
    BasePopup::CloseStart.Clear();
    BasePopup::CloseComplete.Clear();
  }
  HeadlessApp app{"Test"};
  LogCapture log;
  PausePopup* pause = nullptr;
  ShopPopup* shop = nullptr;
  RewardPopup* reward = nullptr;
};

TEST_F(PopupStackTest, CallbacksHooksAndEventsComeInCycleOrder) {
  pause->instant = false;
  BasePopup::Open<PausePopup>(TracedBag("a"));
  EXPECT_EQ(TakeTrace(), (Strings{"a.Open", "pause.OnOpenStart", "pause.PlayOpen", "OpenStart:PausePopup"}));
  EXPECT_TRUE(pause->gameObject()->activeSelf());
  EXPECT_EQ(pause->State, ViewState::Close);  // still animating
  pause->FinishOpen();
  EXPECT_EQ(TakeTrace(), (Strings{"a.Opened", "pause.OnOpenComplete", "OpenComplete:PausePopup"}));
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());

  BasePopup::CloseLast();
  EXPECT_EQ(TakeTrace(),
            (Strings{"a.Close", "pause.OnCloseStart", "pause.PlayClose", "CloseStart:PausePopup"}));
  pause->FinishClose();
  EXPECT_EQ(TakeTrace(), (Strings{"pause.OnCloseComplete", "CloseComplete:PausePopup", "a.Closed"}));
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_TRUE(BasePopup::IsStackEmpty());
}

TEST_F(PopupStackTest, RequestsDuringAnAnimationWaitUntilTheStackHasEmptied) {
  pause->instant = false;
  BasePopup::Open<PausePopup>();
  BasePopup::Open<ShopPopup>(TracedBag("s"));
  BasePopup::Open<RewardPopup>(TracedBag("r"));
  EXPECT_EQ(BasePopup::Queue().size(), 2u);
  EXPECT_TRUE(log.Has("Skip opening popup with type viewtest::ShopPopup"));
  pause->FinishOpen();
  EXPECT_FALSE(shop->gameObject()->activeSelf());

  BasePopup::CloseLast();
  TakeTrace();
  pause->FinishClose();
  // One queued request per close of the last popup, in arrival order.
  EXPECT_EQ(TakeTrace(), (Strings{"s.Open", "shop.OnOpenStart", "shop.PlayOpen", "s.Opened",
                                  "shop.OnOpenComplete", "OpenComplete:ShopPopup", "OpenStart:ShopPopup",
                                  "pause.OnCloseComplete", "CloseComplete:PausePopup"}));
  EXPECT_TRUE(BasePopup::IsOpen<ShopPopup>());
  BasePopup::CloseLast();
  EXPECT_TRUE(BasePopup::IsOpen<RewardPopup>());
  EXPECT_TRUE(BasePopup::Queue().empty());
}

TEST_F(PopupStackTest, APopupOpenedOverAnotherHidesItAndShowsItAgainWithItsOwnBag) {
  BasePopup::Open<PausePopup>(TracedBag("p"));
  BasePopup::Open<ShopPopup>(TracedBag("s"));
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_EQ(BasePopup::Stack().size(), 2u);
  TakeTrace();
  BasePopup::CloseLast();
  auto trace = TakeTrace();
  // The revealed popup's Open callback runs again, and OnOpenStart gets null.
  EXPECT_NE(std::find(trace.begin(), trace.end(), "p.Open"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "pause.OnOpenStart(null)"), trace.end());
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());

  // closeLast replaces the top popup, which leaves the stack.
  BasePopup::Open<ShopPopup>(nullptr, true);
  ASSERT_EQ(BasePopup::Stack().size(), 1u);
  EXPECT_EQ(BasePopup::Stack()[0], Type::Of<ShopPopup>());
}

TEST_F(PopupStackTest, APopupReopenedOverItselfGivesEachRequestItsOwnCloseCallbacksOnce) {
  auto first = TracedBag("first");
  auto second = TracedBag("second");
  BasePopup::Open<PausePopup>(first);
  TakeTrace();
  BasePopup::Open<PausePopup>(second);
  // The first opening is fully closed before the second one starts.
  EXPECT_EQ(TakeTrace(),
            (Strings{"first.Close", "pause.OnCloseStart", "pause.PlayClose", "pause.OnCloseComplete",
                     "CloseComplete:PausePopup", "first.Closed", "second.Open", "pause.OnOpenStart",
                     "pause.PlayOpen", "second.Opened", "pause.OnOpenComplete", "OpenComplete:PausePopup",
                     "OpenStart:PausePopup", "CloseStart:PausePopup"}));
  EXPECT_TRUE(pause->gameObject()->activeSelf());
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
  EXPECT_EQ(BasePopup::Stack().size(), 2u);

  BasePopup::CloseLast();
  BasePopup::CloseLast();
  // Shown again under itself it reuses its last bag, as any revealed popup does: each of
  // the two closings runs the callbacks of the opening it ends, once.
  auto trace = TakeTrace();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "second.Open"), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "second.Closed"), 2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "first.Closed"), 0);
  EXPECT_EQ(pause->closeCompletes, 3);
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_FALSE(pause->gameObject()->activeSelf());
}

TEST_F(PopupStackTest, CloseAllDuringAnOpenAnimationLeavesThePopupClosed) {
  pause->instant = false;
  BasePopup::Open<PausePopup>();
  bool completed = false;
  int allClosed = 0;
  BasePopup::AllClosed.Add([&] { ++allClosed; });
  BasePopup::CloseAll([&] { completed = true; });
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  pause->FinishClose();
  pause->FinishOpen();
  EXPECT_TRUE(completed);
  EXPECT_EQ(allClosed, 1);
  EXPECT_FALSE(BasePopup::IsOpen<PausePopup>());
  // A back press reaching the parked popup closes nothing.
  TakeTrace();
  pause->PressBack();
  EXPECT_TRUE(TakeTrace().empty());

  // On an empty stack only the completion runs.
  completed = false;
  BasePopup::CloseAll([&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(allClosed, 1);
  BasePopup::AllClosed.Clear();
}

TEST_F(PopupStackTest, CloseAllLeavesQueuedRequestsForTheNextCloseOfALastPopup) {
  pause->instant = false;
  BasePopup::Open<PausePopup>();
  BasePopup::Open<ShopPopup>();
  pause->FinishOpen();
  BasePopup::CloseAll(nullptr);
  pause->FinishClose();
  EXPECT_EQ(BasePopup::Queue().size(), 1u);
  BasePopup::Open<RewardPopup>();
  BasePopup::CloseLast();
  EXPECT_TRUE(BasePopup::IsOpen<ShopPopup>());
}

// CloseAll while a close is still animating: the close's own completion must not take a
// second entry off the emptied stack, the popup closes once, and CloseAll still completes.
TEST_F(PopupStackTest, CloseAllWhileAPopupIsClosingFinishesThatCloseOnce) {
  struct Case {
    const char* name;
    bool two;  // shop over pause, so the close would reveal pause
  };
  for (Case c : {Case{"last popup", false}, Case{"over another", true}}) {
    SCOPED_TRACE(c.name);
    BasePopup::Open<PausePopup>();
    if (c.two) BasePopup::Open<ShopPopup>();
    ManualPopupBase* closing = c.two ? static_cast<ManualPopupBase*>(shop) : pause;
    closing->instant = false;
    BasePopup::CloseLast();
    ASSERT_TRUE(closing->ClosePending());
    int completed = 0;
    BasePopup::CloseAll([&] { ++completed; });
    EXPECT_TRUE(BasePopup::IsStackEmpty());
    EXPECT_EQ(completed, 0);  // waits for the close under way
    const int before = closing->closeCompletes;
    TakeTrace();
    closing->FinishClose();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closing->closeCompletes, before + 1);
    EXPECT_TRUE(BasePopup::IsStackEmpty());
    EXPECT_FALSE(closing->gameObject()->activeSelf());
    EXPECT_FALSE(pause->gameObject()->activeSelf());  // nothing revealed
    // The stack works on: a new popup opens and closes as usual.
    closing->instant = true;
    BasePopup::Open<RewardPopup>();
    EXPECT_TRUE(BasePopup::IsOpen<RewardPopup>());
    BasePopup::CloseLast();
    EXPECT_TRUE(BasePopup::IsStackEmpty());
  }
}

// A popup opened after CloseAll but before the old close ends keeps its place.
TEST_F(PopupStackTest, APopupOpenedWhileAnEmptiedStackStillClosesStaysOpen) {
  BasePopup::Open<PausePopup>();
  pause->instant = false;
  BasePopup::CloseLast();
  BasePopup::CloseAll(nullptr);
  BasePopup::Open<RewardPopup>();
  EXPECT_TRUE(BasePopup::IsOpen<RewardPopup>());
  pause->FinishClose();
  EXPECT_EQ(BasePopup::Stack().size(), 1u);
  EXPECT_TRUE(BasePopup::IsOpen<RewardPopup>());
}

TEST_F(PopupStackTest, APopupThatCannotCloseRefusesCloseLastButNotCloseAll) {
  BasePopup::Open<PausePopup>();
  pause->CanClose = false;
  BasePopup::CloseLast();
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
  BasePopup::CloseAll(nullptr);
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_EQ(pause->State, ViewState::Close);
}

TEST_F(PopupStackTest, RefusedRequestsAreLogged) {
  BasePopup::Open<Dialog>();
  EXPECT_TRUE(log.Has("[PopupStack] Can't open popup Dialog: not registered"));
  BasePopup::Open<PausePopup>();
  pause->State = ViewState::Close;
  BasePopup::Close(Type::Of<PausePopup>());
  EXPECT_EQ(log.Count("[PopupStack] Popup with type - viewtest::PausePopup already closed.",
                      static_cast<int>(engine::LogType::Warning)),
            1);
  BasePopup::Registration(pause);
  EXPECT_TRUE(log.Has("[Popup] Popup with type PausePopup already registered"));
}

}  // namespace
