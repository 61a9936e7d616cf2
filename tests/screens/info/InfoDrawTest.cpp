// The slide window and the terms block drawn for real (offscreen GL) through a camera like
// the game's UI camera: the comic picture, its text and the links put ink on the screen.
// RR_KEEP_SHOTS=DIR keeps the pictures for the docs.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../messages/EngineModules.h"
#include "../views/ScreensFixture.h"
#include "engine/Camera.h"
#include "engine/Template.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SlicedSprite.h"
#include "meta/shop/PurchaseManager.h"
#include "screens/info/ComicSlides.h"
#include "screens/info/InfoWindow.h"
#include "screens/settings/TermsContainer.h"
#include "support/Ink.h"
#include "support/OffscreenGL.h"
#include "ui/core/TextExtensions.h"

using Tarnwick::UI::BasePopup;

namespace {

// Each test draws one screen twice through a camera, first whole and then with its pictures or
// texts at zero alpha, and counts the pixels that differ around a given transform. Since
// everything else stays the same between the two shots, the difference is the ink of the hidden
// parts alone. The camera must be made before InkAt, which uses it to turn world positions into
// pixels. SetUp skips the tests where no offscreen GL can be had.
class InfoDrawTest : public screens_test::ScreensTest {
 protected:
  static constexpr int kWidth = 960, kHeight = 540;

  void SetUp() override {
    ScreensTest::SetUp();
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
  }
  void TearDown() override {
    BasePopup::CloseAll(nullptr);
    // Frames for the closing popups to finish while the renderer is still up; it is shut down only
    // after them.
    app.Step(90);
    engine::RenderSystem::Shutdown();
    PurchaseManager::ResetForTests();
    ScreensTest::TearDown();
  }

  // A camera of the game's UI size on the popups' layer, in front of the given point.
  engine::Camera* CameraAt(engine::Vector3 at) {
    auto* go = engine::GameObject::Create("PopupCamera");
    go->transform()->SetPosition({at.x, at.y, at.z - 10});
    camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.5f;
    // Layer 13 only, so anything to be photographed must sit on that layer, as the panel of the
    // terms test is put there by hand.
    camera->cullingMask = 1 << 13;
    camera->backgroundColor = {0.1f, 0.05f, 0.12f, 1};
    return camera;
  }
  std::vector<engine::Color32> Shot(const std::string& name) {
    const std::string path = app.dataDir() + "/" + name;
    app.Step(2);
    engine::RenderSystem::RenderFrame();
    EXPECT_TRUE(engine::RenderSystem::Screenshot(path));
    // The copy is made only when the variable is set; it must name an existing directory, as
    // copy_file throws otherwise.
    if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
      std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    auto picture = engine::gfx::Texture::LoadPNG(path);
    return picture ? picture->GetPixels32() : std::vector<engine::Color32>{};
  }
  int InkAt(const std::vector<engine::Color32>& with, const std::vector<engine::Color32>& without,
            engine::Transform* t, int halfW, int halfH) {
    const engine::Vector3 p = camera->WorldToScreenPoint(t->position());
    return testing_support::InkAround(with, without, kWidth, kHeight, static_cast<int>(p.x),
                                      static_cast<int>(p.y), halfW, halfH);
  }

  engine::Camera* camera = nullptr;
};

TEST_F(InfoDrawTest, TheSlideWindowDrawsItsPictureAndItsText) {
  RunToEnd(BasePopup::Load<InfoWindow>());
  auto* window = BasePopup::Get<InfoWindow>();
  ASSERT_NE(window, nullptr);
  ComicSlides::OpenHardModeComic(nullptr);
  // The opening has to be over before the first shot: a window still moving would differ between
  // the two pictures and count as ink.
  Seconds(1);
  ASSERT_TRUE(BasePopup::IsOpen<InfoWindow>());
  CameraAt(window->transform()->position());

  const auto with = Shot("info-window.png");
  // Alpha 0 instead of closing the window: its frame and background stay in both pictures and
  // cancel out.
  Tarnwick::Extensions::TextExtensions::SetAlpha(window->_picture.Get(), 0);
  Tarnwick::Extensions::TextExtensions::SetAlpha(window->_text.Get(), 0);
  const auto without = Shot("info-window-bare.png");
  ASSERT_EQ(with.size(), without.size());
  EXPECT_GT(InkAt(with, without, window->_picture->transform(), 150, 80), 20000);
  EXPECT_GT(InkAt(with, without, window->_text->transform(), 250, 12), 400);
}

TEST_F(InfoDrawTest, TheTermsBlockDrawsThePriceTextAndBothLinks) {
  // The block as a subscription popup holds it, on a panel of the game's, with the shop's prices.
  PurchaseManager::LoadPriceList();
  auto* panel = engine::GameObject::Create("Panel");
  panel->SetLayer(13);
  // One unit further from the camera, which stands at z = -10, so the panel lies behind the terms
  // at z = 0.
  panel->transform()->SetPosition({0, 0, 1});
  auto* sprite = panel->AddComponent<engine::SlicedSprite>();
  sprite->SetSprite(engine::Resources::Load<engine::SpriteCollection>("Sprites/Leaderboard"), "popup");
  sprite->SetDimensions({700, 360});
  auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/TermsScroll");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* root = engine::Instantiate(*prefab);
  root->transform()->SetLocalScale({1.1f, 1.1f, 1});
  auto* terms = root->GetComponentInChildren<TermsContainer>(true);
  ASSERT_NE(terms, nullptr);
  CameraAt({0, 0, 0});
  // Replaces the 7.5 set by CameraAt; the smaller view shows the block larger, so its small print
  // covers more pixels.
  camera->orthographicSize = 4;

  const auto with = Shot("terms.png");
  // The three labels are hidden, but the links are then measured around their buttons, which shows
  // that each text is drawn where it can be pressed.
  for (auto* label : {terms->_mainLabel.Get(), terms->_termsLabel.Get(), terms->_privacyLabel.Get()})
    Tarnwick::Extensions::TextExtensions::SetAlpha(label, 0);
  const auto without = Shot("terms-bare.png");
  EXPECT_GT(InkAt(with, without, terms->_mainLabel->transform(), 200, 30), 300);
  EXPECT_GT(InkAt(with, without, terms->_termsButton->transform(), 80, 12), 100);
  EXPECT_GT(InkAt(with, without, terms->_privacyButton->transform(), 80, 12), 100);
}

}  // namespace
