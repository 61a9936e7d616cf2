/*
 * Runs the real popup and page loaders on test assets and checks what they build, log and call
 * back. A test first fills TypePath with pairs of type and asset path, then hands the loading
 * routine to RunToEnd, which steps the app until the routine ends. Only after that are the views
 * looked up and their parked state checked.
 */
#include <gtest/gtest.h>

#include "TestViews.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "support/TestSupport.h"
#include "ui/core/Recycler.h"
#include "ui/views/LayerManager.h"
#include "ui/views/PageManager.h"

using namespace viewtest;
using testing_support::HeadlessApp;
using testing_support::LogCapture;

namespace {
int Count(const std::vector<std::string>& t, const std::string& s) {
  return static_cast<int>(std::count(t.begin(), t.end(), s));
}

class ViewLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::Register<PausePopup>("TestPausePopup");
    engine::ComponentRegistry::Register<GameTestPage>("TestGamePage");
    // The pool and the layers come from the game's assets; the views from the test's own.
    Recycler::Instance();
    LayerManager::Instance();
    // Has to come after the two Instance calls, which run while the root is still the game's own;
    // later lookups go to the test directory.
    engine::Resources::SetRoot(RR_TEST_DATA_DIR);
  }
  // Runs a loading routine frame by frame, as the start-up sequence does.
  void RunToEnd(engine::Routine routine, int maxFrames = 20) {
    auto handle = engine::Routines::Start(nullptr, std::move(routine));
    // Stops at the frame limit too, so a routine that never ends fails the test instead of hanging
    // it.
    for (int i = 0; i < maxFrames && engine::Routines::IsRunning(handle); ++i) app.Step();
    // A failed ASSERT returns from this helper only; the calling test is marked failed but carries
    // on.
    ASSERT_FALSE(engine::Routines::IsRunning(handle));
  }
  HeadlessApp app{"Test"};
  LogCapture log;
};

TEST_F(ViewLoadingTest, LoadAllBuildsEachViewIntoItsSceneParkedAndInactive) {
  BasePopup::TypePath = {{Type::Of<PausePopup>(), "UI/Popup/PausePopup"}};
  bool done = false;
  RunToEnd(BasePopup::LoadAll([&] { done = true; }));
  EXPECT_TRUE(done);
  auto* pause = BasePopup::Get<PausePopup>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->gameObject()->scene()->name(), "Popup");
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_EQ(pause->Position().x, 1000);
  EXPECT_EQ(pause->Position().z, 5);
  // Nothing set a tag on this view, hence the default "view"; a count of 1 shows the loader
  // created it once.
  EXPECT_EQ(Count(Trace(), "view.OnCreate"), 1);
  EXPECT_TRUE(View::IsRegistered(Type::Of<PausePopup>()));

  BasePopup::Open<PausePopup>();
  EXPECT_TRUE(BasePopup::IsOpen<PausePopup>());
}

TEST_F(ViewLoadingTest, FailuresAreLoggedAndStopOnlyThatView) {
  // The one good entry is listed last, so finding PausePopup afterwards shows that neither failure
  // before it ended the loop.
  BasePopup::TypePath = {{Type::Of<ShopPopup>(), "UI/Popup/Missing"},
                         {Type::Of<RewardPopup>(), "UI/Popup/NoView"},
                         {Type::Of<PausePopup>(), "UI/Popup/PausePopup"}};
  RunToEnd(BasePopup::LoadAll());
  EXPECT_TRUE(log.Has("[View] Can't instantiate view, path: UI/Popup/Missing"));
  EXPECT_TRUE(log.Has("Can't load popup - viewtest::ShopPopup"));
  EXPECT_TRUE(log.Has("Missing Page component"));
  EXPECT_NE(BasePopup::Get<PausePopup>(), nullptr);
  // Dialog has no entry in TypePath, which is a different failure from an entry whose asset is
  // missing.
  RunToEnd(BasePopup::Load<Dialog>());
  EXPECT_TRUE(log.Has("[Popup] Popup with type viewtest::Dialog is missing"));
}

TEST_F(ViewLoadingTest, APageAlreadyLoadedIsNotLoadedAgainButLoadAllStillCompletes) {
  BasePage::TypePath = {{Type::Of<GameTestPage>(), "UI/Page/GamePage"}};
  RunToEnd(BasePage::LoadAll());
  ASSERT_NE(BasePage::GetPage<GameTestPage>(), nullptr);
  bool loadCompleted = false, allCompleted = false;
  RunToEnd(BasePage::Load<GameTestPage>([&] { loadCompleted = true; }));
  RunToEnd(BasePage::LoadAll([&] { allCompleted = true; }));
  // Loading a page that already exists ends without its callback, whereas LoadAll reports
  // completion even when it had nothing new to load.
  EXPECT_FALSE(loadCompleted);
  EXPECT_TRUE(allCompleted);
  EXPECT_EQ(engine::FindObjectsOfType<GameTestPage>(true).size(), 1u);
}

}  // namespace
