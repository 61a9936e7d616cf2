// The offline reward: what the hours away are worth, the first start, one payment per
// opening whatever the taps, the video's four times, the quit hook, and the popup drawn.
#include <cstdlib>
#include <filesystem>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "core/Clock.h"
#include "core/MainThreadHelper.h"
#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "core/TimeManager.h"
#include "engine/Camera.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "screens/rewards/OfflineRewardPopup.h"
#include "support/OffscreenGL.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"

using Tarnwick::UI::BasePopup;

namespace {

// A fixed start for the device clock, so the results don't depend on the day the tests run.
constexpr int64_t kStartUnixSeconds = 1'780'000'000;

// Hours away are simulated in two ways: LeftHoursAgo saves an earlier last date, while a test that
// needs time to pass adds to `unixMicros`. The frames stepped by the tests don't move this clock.
class OfflineRewardTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The lambda reads the member on every call, so changing `unixMicros` takes effect at once. It
    // holds `this`, which is why TearDown has to take it out again.
    Tarnwick::Clock::SetDeviceClockForTests([this] { return unixMicros; });
    // IsCanShow stops answering yes once the popup has been shown in the process, so that static
    // state is reset before a test as well as after it.
    OfflineRewardPopup::ResetForTests();
    // The base of the balances checked below: 1016 after a claim of 16, 2600 after a video worth
    // 1600.
    PlayerData::SetCoins(1000);
  }
  void TearDown() override {
    app.Step(60);
    Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
    BasePopup::CloseAll(nullptr);
    app.Step(60);
    OfflineRewardPopup::ResetForTests();
    // Leaving the lambda in place would let a later clock read reach a destroyed fixture.
    Tarnwick::Clock::SetDeviceClockForTests(nullptr);
    ScreensTest::TearDown();
  }
  // The game was left `hours` ago.
  void LeftHoursAgo(double hours) {
    // Writes the saved preference, not the date held by the popup class: 2 hours away is stored as
    // now minus 7200 seconds.
    PrefsSerializer::Save(OfflineRewardPopup::KeyLastDateInGame,
                          Tarnwick::Clock::AddSeconds(TimeManager::CurrentTime(), -hours * 3600));
  }
  // The date has to be saved before IsCanShow is asked, because with no saved date it answers no.
  // Returns null when the popup did not load, so callers assert on the result before using it.
  OfflineRewardPopup* LoadAndOpen(double hoursAway) {
    LeftHoursAgo(hoursAway);
    EXPECT_TRUE(OfflineRewardPopup::IsCanShow());
    RunToEnd(BasePopup::Load<OfflineRewardPopup>());
    auto* popup = BasePopup::Get<OfflineRewardPopup>();
    if (popup) Tarnwick::UI::PopupManager::Open<OfflineRewardPopup>();
    Seconds(0.5f);
    return popup;
  }

  // Microseconds since the Unix epoch.
  int64_t unixMicros = kStartUnixSeconds * 1'000'000;
};

// Under an hour gives -1, not 0. From one hour on, the hours times 8.333333 are truncated: 2 h is
// 16.67 and pays 16, 47.9 h is 399.2 and pays 399. The cap of 400 is reached at 48 h, and 200 h
// pays no more.
TEST_F(OfflineRewardTest, TheHoursAwayPayInSinglePrecisionUpToTheCap) {
  struct Case {
    double hours;
    int reward;
  };
  // A day is 24 * 8.333333f = 200 only in single precision.
  for (const Case c : {Case{59.0 / 60, -1}, Case{1, 8}, Case{2, 16}, Case{24, 200}, Case{47.9, 399},
                       Case{48, 400}, Case{200, 400}}) {
    OfflineRewardPopup::SetLastDateInGame(
        Tarnwick::Clock::AddSeconds(TimeManager::CurrentTime(), -c.hours * 3600));
    EXPECT_EQ(OfflineRewardPopup::CalculateReward(), c.reward) << c.hours << " h";
  }
  // Taken as a real date, this would be an enormous absence worth the full cap; it has to count as
  // no date at all.
  OfflineRewardPopup::SetLastDateInGame(Tarnwick::DateTime::MinValue());
  EXPECT_EQ(OfflineRewardPopup::CalculateReward(), -1);
}

TEST_F(OfflineRewardTest, TheFirstStartShowsNothingAndRemembersNow) {
  // Without this check, the refusal below could also come from a saved date less than an hour old.
  ASSERT_FALSE(engine::PlayerPrefs::HasKey(OfflineRewardPopup::KeyLastDateInGame));
  EXPECT_FALSE(OfflineRewardPopup::IsCanShow());
  // Asking IsCanShow is what wrote the date. Exact ticks can be compared because the clock stands
  // still during the test.
  EXPECT_EQ(PrefsSerializer::Load<Tarnwick::DateTime>(OfflineRewardPopup::KeyLastDateInGame, {}).Ticks,
            TimeManager::CurrentTime().Ticks);
}

TEST_F(OfflineRewardTest, ADoubleTapOnClaimPaysOnceAndClosesThePopup) {
  OfflineRewardPopup* popup = LoadAndOpen(2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_claimButtonText->Value(), "16 <q=Coin>");
  EXPECT_EQ(popup->_videoButtonText->Value(), "4x 64 <q=Coin>");
  // All three taps come with no frame between them, so the popup must refuse the later ones itself
  // and not rely on being closed. A second claim would give 1032, and the video would add another
  // 64.
  popup->_claimButton->Click.Raise();
  popup->_claimButton->Click.Raise();
  popup->_videoButton->Click.Raise();
  Seconds(1);
  EXPECT_EQ(PlayerData::Coins(), 1016);
  EXPECT_FALSE(BasePopup::IsOpen<OfflineRewardPopup>());
  EXPECT_EQ(analytics->Count("coins_received", ""), 1);
  // Paid: the time away starts again now.
  EXPECT_EQ(PrefsSerializer::Load<Tarnwick::DateTime>(OfflineRewardPopup::KeyLastDateInGame, {}).Ticks,
            TimeManager::CurrentTime().Ticks);
  // Once shown, not again in this process.
  EXPECT_FALSE(OfflineRewardPopup::IsCanShow());
}

// 48 hours reach the cap of 400, and the video pays 4 x 400 = 1600.
TEST_F(OfflineRewardTest, AWatchedVideoPaysFourTimesAndTheQuitHookSavesTheDate) {
  OfflineRewardPopup* popup = LoadAndOpen(48);
  ASSERT_NE(popup, nullptr);
  popup->_videoButton->Click.Raise();  // the desktop answers a video at once, watched
  Seconds(1);
  EXPECT_EQ(PlayerData::Coins(), 1000 + 1600);
  EXPECT_EQ(analytics->Count("video_watched", ""), 1);

  // One hour in microseconds. It makes the present differ from any date saved earlier in the test,
  // so only a save made by the quit hook can match.
  unixMicros += 3'600'000'000;
  Tarnwick::MainThreadHelper::Quit.Raise();
  EXPECT_EQ(PrefsSerializer::Load<Tarnwick::DateTime>(OfflineRewardPopup::KeyLastDateInGame, {}).Ticks,
            TimeManager::CurrentTime().Ticks);
}

// Drawn for real; RR_KEEP_SHOTS=DIR keeps the picture for the docs.
TEST_F(OfflineRewardTest, ThePopupDrawsItsPileAndBothButtons) {
  constexpr int kWidth = 960, kHeight = 540;
  if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
  OfflineRewardPopup* popup = LoadAndOpen(24);
  ASSERT_NE(popup, nullptr);
  auto* camObj = engine::GameObject::Create("PopupCamera");
  camObj->transform()->SetPosition({0, 0, -50});
  auto* camera = camObj->AddComponent<engine::Camera>();
  camera->orthographicSize = 7.5f;
  camera->farClipPlane = 100;
  // A single bit, the popup's own layer, so this camera leaves out objects on other layers.
  camera->cullingMask = 1 << popup->gameObject()->layer();
  camera->backgroundColor = {0.09f, 0.08f, 0.2f, 1};
  const std::string path = app.dataDir() + "/offline.png";
  app.Step(3);
  engine::RenderSystem::RenderFrame();
  ASSERT_TRUE(engine::RenderSystem::Screenshot(path));
  // A picture from an earlier run is replaced. The folder must exist already, since this form of
  // copy_file throws on failure.
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(path, std::string(keep) + "/offline-reward-popup.png",
                               std::filesystem::copy_options::overwrite_existing);
  auto shot = engine::gfx::Texture::LoadPNG(path);
  ASSERT_NE(shot, nullptr);
  // The coin pile's middle is gold.
  const engine::Vector3 p = camera->WorldToScreenPoint(popup->_container->position());
  const auto& px = shot->GetPixels32();
  bool gold = false;
  // Samples every fourth pixel of a column from 40 pixels on one side of the container's position
  // to 60 on the other; one gold pixel is enough. The background is about (23, 20, 51) in bytes,
  // so it fails the red limit and can't pass for gold.
  for (int dy = -40; dy <= 60 && !gold; dy += 4) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y) + dy;
    if (y < 0 || y >= kHeight) continue;
    const auto c = px[static_cast<size_t>(y * kWidth + x)];
    gold = c.r > 200 && c.g > 140 && c.b < 120;
  }
  EXPECT_TRUE(gold);
  engine::RenderSystem::Shutdown();
}

}  // namespace
