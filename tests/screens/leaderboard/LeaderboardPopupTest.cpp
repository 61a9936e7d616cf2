// The leaderboard popup opened from its template through the popup stack, with a table
// from a scripted account: when the rows appear, which row floats, the skins, the texts
// of the failed and empty loads, and the popup drawn for real (offscreen GL).
// RR_KEEP_SHOTS=DIR keeps the picture.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "engine/Camera.h"
#include "engine/gfx/Texture.h"
#include "gameplay/run/Tutorial.h"
#include "platform/social/LeaderboardManager.h"
#include "screens/leaderboard/LeaderboardItem.h"
#include "screens/leaderboard/LeaderboardPopup.h"
#include "screens/messages/Monolog.h"
#include "support/OffscreenGL.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BaseMessageBox.h"

using namespace Leaderboard;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

namespace {

// An account whose loads finish when the test says so.
class HeldServices final : public IGameServices {
 public:
  // Both the answer to Authenticate and the state IsAuthenticated tells, so false plays a
  // signed-out player whose sign-in fails.
  bool signedIn = true;
  bool holdLoads = false;
  std::vector<ServiceScore> scores;
  ServiceScore local{"me", 0, 0};
  std::vector<UserProfile> profiles;
  // Loads held back while holdLoads is true, in the order they were asked for; FinishLoads runs
  // them.
  std::vector<std::function<void()>> pending;

  // Answers inside the call, so no frames are needed for the sign-in.
  void Authenticate(std::function<void(bool)> onResult) override { onResult(signedIn); }
  bool IsAuthenticated() const override { return signedIn; }
  std::string LocalUserId() const override { return local.UserId; }
  void LoadScores(const ScoreQuery&,
                  std::function<void(bool, std::vector<ServiceScore>, ServiceScore)> onLoaded) override {
    // The callback is copied because it may run long after this call has returned. The scores and
    // the local score are read through this when the load finishes, so a test may still change
    // them while it is held.
    auto finish = [this, onLoaded] { onLoaded(true, scores, local); };
    if (holdLoads)
      pending.push_back(finish);
    else
      finish();
  }
  void LoadUsers(const std::vector<std::string>&,
                 std::function<void(std::vector<UserProfile>)> onLoaded) override {
    // The ids asked for are ignored and the whole list is given back; an id without a profile
    // simply has no entry in it.
    onLoaded(profiles);
  }
  void ReportScore(const std::string&, int64_t, std::function<void(bool)>) override {}
  void FinishLoads() {
    // The list is moved out before the callbacks run, so one that starts another load adds to
    // pending without disturbing the loop, and that load waits for the next FinishLoads.
    auto run = std::move(pending);
    pending.clear();
    for (auto& f : run) f();
  }
};

// Opens the popup through LeaderboardManager as the game does, with HeldServices as the account.
// By default the table has three rows with the player last, and the info message is marked as
// already shown.
class LeaderboardPopupTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    services = std::make_shared<HeldServices>();
    // Two others and the player, whose name tries to drive the text's mark-up.
    services->scores = {{"a", 1, 4200}, {"b", 2, 3100}, {"me", 3, 2500}};
    // The same values as the player's row in the scores, so the row and the local score agree.
    services->local = {"me", 3, 2500};
    services->profiles = {{"a", "Nova"}, {"b", "Quill"}, {"me", "<s=3>Me</s>"}};
    LeaderboardManager::SetServices(services);
    Tutorial::SetIsLeaderboardShown(true);  // no info message over the list
    RunToEnd(PopupManager::LoadAll());
    popup = BasePopup::Get<LeaderboardPopup>();
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    // Takes the scripted account away, as the manager keeps it beyond the life of the fixture.
    LeaderboardManager::SetServices(nullptr);
    ScreensTest::TearDown();
  }
  void Open(bool blueSkin) {
    // Without the key the popup wears the hard-mode skin, so false passes no parameters at all.
    auto param = blueSkin ? Tarnwick::UI::MakeViewParam(LeaderboardManager::kBlueSkinKey, true) : nullptr;
    LeaderboardManager::OpenLeaderboard(LeaderboardManager::ScoreLeaderboard(), param);
  }
  std::vector<LeaderboardItem*> Rows() {
    std::vector<LeaderboardItem*> rows;
    for (int i = 0; i < popup->_list->Count(); ++i)
      rows.push_back(dynamic_cast<LeaderboardItem*>(popup->_list->Items[static_cast<size_t>(i)].Get()));
    return rows;
  }
  std::string Loading() { return popup->_loadingMessage->Value(); }

  std::shared_ptr<HeldServices> services;
  LeaderboardPopup* popup = nullptr;
};

TEST_F(LeaderboardPopupTest, ARowsLoadedDuringTheOpeningWaitForItThenThePlayerFloats) {
  // Must be set before Open, since a load that is not held finishes inside the LoadScores call.
  services->holdLoads = true;
  Open(true);
  EXPECT_EQ(Loading(), Texts::Messages::Loading());
  services->FinishLoads();  // still animating open
  // The data has arrived, but no rows are made during the animation; the flag below remembers that
  // the table is due, and it is filled once the popup is open.
  EXPECT_EQ(popup->_list->Count(), 0);
  EXPECT_TRUE(popup->_setTableOnOpened);
  Seconds(0.5f);
  ASSERT_EQ(popup->State, ViewState::Open);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->_nickname->Value(), "Nova");
  EXPECT_EQ(rows[0]->_place->Value(), "1");
  EXPECT_EQ(rows[0]->_score->Value(), "4200");
  EXPECT_EQ(rows[0]->_background->spriteName(), "DailyBkg");
  // Row 2 is the one whose user id equals the local user's, and it has the floating row's
  // background too.
  EXPECT_EQ(popup->_list->FloatingElement.Get(), rows[2]);
  EXPECT_EQ(rows[2]->_background->spriteName(), "Buttons/Green_pressed");
  // Another player's text is shown as typed, never as mark-up.
  EXPECT_EQ(rows[2]->_nickname->Value(), "<s=3>Me</s>");
  EXPECT_FALSE(rows[2]->_nickname->RichText());
  EXPECT_TRUE(popup->_list->Interactively);
  EXPECT_FALSE(popup->_loadingMessage->gameObject()->activeSelf());
  EXPECT_EQ(popup->_background->spriteName(), "popup");
  EXPECT_EQ(analytics->Count("leaderboard_opened", ""), 1);

  // Closing gives the rows back to the pool, emptied.
  BasePopup::CloseLast();
  Seconds(0.5f);
  EXPECT_EQ(popup->_list->Count(), 0);
  // The pointers taken before closing are still good because the rows are pooled and not
  // destroyed.
  EXPECT_EQ(rows[0]->_nickname->Value(), "");
  EXPECT_EQ(rows[0]->_place->Value(), "");
}

TEST_F(LeaderboardPopupTest, TheHardModeSkinAndTheFailedAndEmptyTexts) {
  Open(false);
  Seconds(0.5f);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The same rows as with the blue skin, but with both backgrounds, the panel and the close button
  // taken from the GamePlus pictures.
  EXPECT_EQ(rows[0]->_background->spriteName(), "GamePlus/LeaderboardItem");
  EXPECT_EQ(rows[2]->_background->spriteName(), "GamePlus/LeaderboardItemFloating");
  EXPECT_EQ(popup->_background->spriteName(), "GamePlus/Pannel");
  EXPECT_EQ(popup->_closeSprite->spriteName(), "GamePlus/Exit");
  BasePopup::CloseLast();
  Seconds(0.5f);

  // The load still succeeds here, only with nothing in it, so the text is the one for an empty
  // table and not the one for a failure.
  services->scores.clear();
  services->local = {"me", 0, 0};
  Open(true);
  Seconds(0.5f);
  EXPECT_EQ(Loading(), Texts::Messages::EmptyLeaderboard());
  EXPECT_EQ(popup->_list->Count(), 0);
  EXPECT_FALSE(popup->_list->Interactively);
  BasePopup::CloseLast();
  Seconds(0.5f);

  services->signedIn = false;
  Open(true);
  // No wait is needed: the failed sign-in is answered during Open, and the text is set by then.
  EXPECT_EQ(Loading(), Texts::Messages::FailedLoadLeaderboard());
  // One event for each of the three openings in this test: hard-mode, empty and signed out.
  EXPECT_EQ(analytics->Count("leaderboard_opened", ""), 3) << "sent signed out too";
}

TEST_F(LeaderboardPopupTest, TheInfoMessageOpensOnTheFirstOpeningOnly) {
  using Tarnwick::UI::BaseMessageBox;
  const auto monolog = Tarnwick::UI::Type::Of<Monolog>();
  // Only the monolog is left in the table, so LoadAll loads just that box; the old table is put
  // back at the end.
  auto saved = std::exchange(BaseMessageBox::TypePath, {{monolog, "UI/MessageBox/Monolog"}});
  RunToEnd(Tarnwick::UI::MessageBoxManager::LoadAll());
  // Undoes what SetUp set, so that the next opening counts as the first.
  Tutorial::SetIsLeaderboardShown(false);
  Open(true);
  Seconds(0.5f);
  EXPECT_TRUE(Tutorial::IsLeaderboardShown());
  EXPECT_TRUE(BaseMessageBox::ContainsInQueue(monolog));
  BaseMessageBox::CloseAll(nullptr);
  Seconds(0.5f);
  // The queue has to be empty before the second opening, or a leftover message would look like a
  // new one.
  ASSERT_FALSE(BaseMessageBox::ContainsInQueue(monolog));
  BasePopup::CloseLast();
  Seconds(0.5f);
  Open(true);
  Seconds(0.5f);
  EXPECT_FALSE(BaseMessageBox::ContainsInQueue(monolog));
  BaseMessageBox::TypePath = saved;
}

// The same popup and account with a real renderer of a tall screen's shape; it is skipped where
// there is no OpenGL.
class LeaderboardPopupDrawTest : public LeaderboardPopupTest {
 protected:
  static constexpr int kWidth = 540, kHeight = 760;
  void SetUp() override {
    LeaderboardPopupTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // set-up would go on here with no popup.
    if (HasFatalFailure()) return;
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
  }
  void TearDown() override {
    // The renderer goes first, before the base closes the boxes and takes down the app.
    engine::RenderSystem::Shutdown();
    LeaderboardPopupTest::TearDown();
  }
};

TEST_F(LeaderboardPopupDrawTest, TheTableIsDrawnInsideThePanel) {
  services->scores.clear();
  const std::string names[] = {"Nova",  "Quill", "Echo", "Pixel", "Rune",
                               "Tempo", "Vex",   "Lark", "Jinx",  "Orbit"};
  // Names repeat every ten rows with a number added: i = 0 is Nova1 in place 1 with 9000, i = 29
  // is Orbit3 in place 30 with 9000 - 29 * 150 = 4650. The player's 2000 is thus the lowest score
  // and place 31 the last.
  for (int i = 0; i < 30; ++i)
    services->scores.push_back({names[i % 10] + std::to_string(i / 10 + 1), i + 1, 9000 - i * 150});
  services->scores.push_back({"me", 31, 2000});
  services->local = {"me", 31, 2000};
  services->profiles.push_back({"me", "Kim"});
  Open(true);
  Seconds(0.6f);
  ASSERT_EQ(popup->State, ViewState::Open);

  auto* camObj = engine::GameObject::Create("PopupCamera");
  const engine::Vector3 at = popup->transform()->position();
  camObj->transform()->SetPosition({at.x, at.y, at.z - 10});
  auto* camera = camObj->AddComponent<engine::Camera>();
  camera->orthographicSize = 4.4f;
  // The mask is made from the popup's own layer, so the camera sees it whatever layer the template
  // uses.
  camera->cullingMask = 1 << popup->gameObject()->layer();
  camera->backgroundColor = {0.1f, 0.05f, 0.12f, 1};
  app.Step(3);
  engine::RenderSystem::RenderFrame();
  const std::string path = app.dataDir() + "/leaderboard.png";
  ASSERT_TRUE(engine::RenderSystem::Screenshot(path));
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(path, std::string(keep) + "/leaderboard-popup.png",
                               std::filesystem::copy_options::overwrite_existing);
  auto shot = engine::gfx::Texture::LoadPNG(path);
  ASSERT_NE(shot, nullptr);

  // The player's green row and a blue row show where the list puts them.
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 31u);
  // The list is centred on the player's row at the end: the first rows are scrolled off
  // above the list and are not drawn, the last ones are.
  EXPECT_FALSE(rows[0]->Shown());
  EXPECT_TRUE(rows[29]->Shown());
  EXPECT_TRUE(rows[30]->Shown());
  auto colorAt = [&](engine::Transform* t) {
    // The sample is taken one world unit to the right of the background's centre and then turned
    // into a pixel of the screenshot.
    const engine::Vector3 p = camera->WorldToScreenPoint(t->position() + engine::Vector3{1.0f, 0, 0});
    return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // Channels are compared with each other and not with exact values, so shading in the picture
  // does not matter: the player's row must be more green than blue, the row above it the other way
  // round.
  const engine::Color32 player = colorAt(rows[30]->_background->transform());
  EXPECT_GT(player.g, player.b) << "green";
  const engine::Color32 other = colorAt(rows[29]->_background->transform());
  EXPECT_GT(other.b, other.g) << "blue";
}

}  // namespace
