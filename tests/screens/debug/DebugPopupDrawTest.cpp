// The debug popup drawn for real (offscreen GL): every button's label puts ink on it.
#include <cstdlib>
#include <filesystem>

#include "DebugFixture.h"
#include "engine/Camera.h"
#include "engine/gfx/Texture.h"
#include "support/Ink.h"
#include "support/OffscreenGL.h"
#include "text/component/Text.h"

namespace {

class DebugPopupDrawTest : public screens_test::DebugPopupTest {
 protected:
  static constexpr int kWidth = 960, kHeight = 540;
  void SetUp() override {
    // Comes before the base SetUp: GTEST_SKIP returns from here, so without OpenGL no popup is
    // loaded and the test body doesn't run.
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
    DebugPopupTest::SetUp();
    popup->gameObject()->SetActive(true);
    // Inactive objects are included, so each label is drawn whatever state the template gives it.
    for (auto* t : popup->gameObject()->GetComponentsInChildren<engine::Transform>(true))
      t->gameObject()->SetActive(true);
    auto* camObj = engine::GameObject::Create("PopupCamera");
    const engine::Vector3 at = popup->transform()->position();
    camObj->transform()->SetPosition({at.x, at.y, at.z - 10});
    camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 4.2f;
    // A mask with the popup's layer as its single bit, so objects on other layers stay out of the
    // picture.
    camera->cullingMask = 1 << popup->gameObject()->layer();
    camera->backgroundColor = {0.1f, 0.05f, 0.12f, 1};
  }
  void TearDown() override {
    engine::RenderSystem::Shutdown();
    DebugPopupTest::TearDown();
  }
  std::shared_ptr<engine::gfx::Texture> Shot(const std::string& path) {
    // Lets a few frames pass so that labels just switched on or off are up to date in the picture.
    // The result is null when the screenshot can't be written, so callers check it before reading
    // pixels.
    app.Step(3);
    engine::RenderSystem::RenderFrame();
    if (!engine::RenderSystem::Screenshot(path)) return nullptr;
    return engine::gfx::Texture::LoadPNG(path);
  }
  engine::Camera* camera = nullptr;
};

TEST_F(DebugPopupDrawTest, EveryButtonLabelPutsInkOnTheScreen) {
  std::vector<Tarnwick::UI::Text*> labels;
  for (auto* t : popup->gameObject()->GetComponentsInChildren<Tarnwick::UI::Text>(true))
    if (t->gameObject()->name() == "Label") labels.push_back(t);
  // Also guards the loop below, which would pass without checking anything if no label were found.
  ASSERT_EQ(labels.size(), 11u) << "ten buttons and the close button";

  const std::string dir = app.dataDir();
  auto with = Shot(dir + "/with.png");
  ASSERT_NE(with, nullptr);
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(dir + "/with.png", std::string(keep) + "/debug-popup.png",
                               std::filesystem::copy_options::overwrite_existing);
  // Between the two pictures just the labels are switched off, so a pixel that differs near a
  // label is its ink and not the button art behind it.
  for (auto* label : labels) label->gameObject()->SetActive(false);
  auto without = Shot(dir + "/without.png");
  ASSERT_NE(without, nullptr);

  const auto& a = with->GetPixels32();
  const auto& b = without->GetPixels32();
  for (auto* label : labels) {
    const engine::Vector3 p = camera->WorldToScreenPoint(label->transform()->position());
    const int changed = testing_support::InkAround(a, b, kWidth, kHeight, static_cast<int>(p.x),
                                                   static_cast<int>(p.y), 50, 10);
    // Exactly 40 changed pixels still fail. The message names the label's grandparent, to tell
    // which button is blank.
    EXPECT_GT(changed, 40) << label->transform()->parent()->parent()->gameObject()->name();
  }
}

}  // namespace
