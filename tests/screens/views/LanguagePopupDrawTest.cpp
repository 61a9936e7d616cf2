// The language popup drawn for real (offscreen GL): every label shows its language's
// name, Chinese and Japanese included.
#include <cstdlib>
#include <filesystem>

#include "ScreensFixture.h"
#include "engine/Camera.h"
#include "engine/gfx/Texture.h"
#include "support/Ink.h"
#include "support/OffscreenGL.h"
#include "text/component/Text.h"

namespace {

class LanguagePopupDrawTest : public screens_test::ScreensTest {
 protected:
  static constexpr int kWidth = 960, kHeight = 540;

  void SetUp() override {
    ScreensTest::SetUp();
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
    popup = LoadLanguagePopup();
    ASSERT_NE(popup, nullptr);
    popup->gameObject()->SetActive(true);
    for (auto* t : popup->gameObject()->GetComponentsInChildren<engine::Transform>(true))
      t->gameObject()->SetActive(true);
    auto* camObj = engine::GameObject::Create("PopupCamera");
    const engine::Vector3 at = popup->transform()->position();
    camObj->transform()->SetPosition({at.x, at.y, at.z - 10});
    camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 4;
    camera->cullingMask = 1 << popup->gameObject()->layer();
    camera->backgroundColor = {0.1f, 0.05f, 0.12f, 1};
  }
  void TearDown() override {
    engine::RenderSystem::Shutdown();
    ScreensTest::TearDown();
  }

  std::shared_ptr<engine::gfx::Texture> Shot(const std::string& path) {
    app.Step(3);  // text meshes build, the atlas fills
    engine::RenderSystem::RenderFrame();
    if (!engine::RenderSystem::Screenshot(path)) return nullptr;
    return engine::gfx::Texture::LoadPNG(path);
  }

  LanguagePopup* popup = nullptr;
  engine::Camera* camera = nullptr;
};

// Drawn with and without each label: the label's box must change by a word's worth of
// ink. A font without the glyphs draws nothing there.
TEST_F(LanguagePopupDrawTest, EveryLabelPutsInkOnTheScreen) {
  std::vector<Tarnwick::UI::Text*> labels;
  for (auto* t : popup->gameObject()->GetComponentsInChildren<Tarnwick::UI::Text>(true))
    if (t->gameObject()->name() == "Label") labels.push_back(t);
  ASSERT_EQ(labels.size(), 10u);

  const std::string dir = app.dataDir();
  auto with = Shot(dir + "/with.png");
  ASSERT_NE(with, nullptr);
  // RR_KEEP_SHOTS=DIR keeps the picture, for the docs.
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(dir + "/with.png", std::string(keep) + "/language-popup.png",
                               std::filesystem::copy_options::overwrite_existing);
  for (auto* label : labels) label->gameObject()->SetActive(false);
  auto without = Shot(dir + "/without.png");
  ASSERT_NE(without, nullptr);

  const auto& a = with->GetPixels32();
  const auto& b = without->GetPixels32();
  for (auto* label : labels) {
    const engine::Vector3 p = camera->WorldToScreenPoint(label->transform()->position());
    const int changed = testing_support::InkAround(a, b, kWidth, kHeight, static_cast<int>(p.x),
                                                   static_cast<int>(p.y), 50, 12);
    EXPECT_GT(changed, 60) << label->transform()->parent()->parent()->gameObject()->name();
  }
}

}  // namespace
