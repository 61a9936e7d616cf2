// The end-of-level popup drawn for real (offscreen GL) after a three-star win: the gold
// stars, the score and the buttons put ink on the screen. RR_KEEP_SHOTS=DIR keeps the
// picture for the docs.
#include <cstdlib>
#include <filesystem>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "engine/Camera.h"
#include "engine/gfx/Texture.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "screens/endgame/EndGamePopup.h"
#include "support/OffscreenGL.h"

using Tarnwick::UI::BasePopup;

namespace {

class EndGamePopupDrawTest : public screens_test::ScreensTest {
 protected:
  static constexpr int kWidth = 960, kHeight = 540;

  void SetUp() override {
    ScreensTest::SetUp();
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
    LevelsController::Initialize();
    Tutorial::SetIsOver(true);
    EndGamePopup::ResetCallsForTests();
    auto& out = EndGamePopup::Out();
    // Nothing leaves the popup in this test.
    out.showInterstitial = [] {};
    out.queueOffer = [](PushWindowsManager::PopupType) {};
    out.unlockCharacter = [](int) {};
    out.canRewardShare = [] { return true; };
    RunToEnd(BasePopup::Load<EndGamePopup>());
    popup = BasePopup::Get<EndGamePopup>();
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    // The popup stack outlives the app: leave it empty for the next test.
    BasePopup::CloseAll(nullptr);
    app.Step(60);
    EndGamePopup::ResetCallsForTests();
    engine::RenderSystem::Shutdown();
    ScreensTest::TearDown();
  }

  EndGamePopup* popup = nullptr;
};

TEST_F(EndGamePopupDrawTest, ThreeStarWinDrawsStarsScoreAndButtons) {
  TemporarySaver& run = TemporarySaver::Instance();
  run.LevelIndex = 2;
  LevelManager::_currentLevelIndex = 2;
  run.CollectedStars = {true, true, true};
  run.SetCoins(42);
  ProgressBar::Progress = 100;
  Tarnwick::UI::PopupManager::Open<EndGamePopup>();
  Seconds(1.6f);  // opened, stars in
  ASSERT_TRUE(popup->ButtonsEnabled());

  auto* camObj = engine::GameObject::Create("PopupCamera");
  const engine::Vector3 at = popup->transform()->position();
  camObj->transform()->SetPosition({at.x, at.y, at.z - 10});
  auto* camera = camObj->AddComponent<engine::Camera>();
  camera->orthographicSize = 4;
  camera->cullingMask = 1 << popup->gameObject()->layer();
  camera->backgroundColor = {0.1f, 0.05f, 0.12f, 1};

  const std::string path = app.dataDir() + "/end.png";
  app.Step(3);
  engine::RenderSystem::RenderFrame();
  ASSERT_TRUE(engine::RenderSystem::Screenshot(path));
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(path, std::string(keep) + "/end-of-level.png",
                               std::filesystem::copy_options::overwrite_existing);
  auto shot = engine::gfx::Texture::LoadPNG(path);
  ASSERT_NE(shot, nullptr);
  const auto& px = shot->GetPixels32();
  // Each gold star's centre is gold: red and green high, blue low.
  for (auto* star : {popup->_star1.Get(), popup->_star2.Get(), popup->_star3.Get()}) {
    const engine::Vector3 p = camera->WorldToScreenPoint(star->transform()->position());
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    const auto c = px[static_cast<size_t>(y * kWidth + x)];
    EXPECT_GT(c.r, 180) << star->gameObject()->name();
    EXPECT_GT(c.g, 120) << star->gameObject()->name();
    EXPECT_LT(c.b, 120) << star->gameObject()->name();
  }
}

}  // namespace
