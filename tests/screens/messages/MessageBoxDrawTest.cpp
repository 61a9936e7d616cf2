// The message boxes drawn for real (offscreen GL) as the framework opens them from their
// templates: the buttons wear the colours asked for, the ribbon shows with a header, and
// the texts put ink on the screen. RR_KEEP_SHOTS=DIR keeps one picture per box.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "MessageBoxFixture.h"
#include "engine/Camera.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "screens/messages/MonologHelper.h"
#include "support/OffscreenGL.h"

using Tarnwick::UI::MakeViewParam;

namespace {

// Opens message boxes, renders them into an offscreen frame of 640 by 360 and judges the picture
// by its colours. A test opens a box, takes a shot, which steps the app, draws and loads the saved
// PNG back, and then uses the fixture's camera to turn world positions into pixels. Button and
// ribbon colours are held to loose bounds per channel, and text is found by counting pixels that
// stand out from a plain sample nearby, so no reference pictures are needed. Without OpenGL the
// tests are skipped.
class MessageBoxDrawTest : public screens_test::MessageBoxesTest {
 protected:
  static constexpr int kWidth = 640, kHeight = 360;

  void SetUp() override {
    MessageBoxesTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so it has to be looked
    // for here before going on with boxes that may be null.
    if (HasFatalFailure()) return;
    // A skip in SetUp also keeps the test body from running, so nothing uses the camera while it
    // is still null.
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
    auto* camObj = engine::GameObject::Create("MessageBoxCamera");
    camObj->transform()->SetPosition({0, 0, -50});
    camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.2f;
    // A single bit, for layer 16: objects on other layers stay out of the picture.
    camera->cullingMask = 1 << 16;
    camera->backgroundColor = {0.12f, 0.16f, 0.22f, 1};
  }
  void TearDown() override {
    // Comes before the base TearDown, while the boxes and the app still exist.
    engine::RenderSystem::Shutdown();
    MessageBoxesTest::TearDown();
  }

  // Draws the frame and reads it back; with RR_KEEP_SHOTS set, keeps it as name.png.
  std::shared_ptr<engine::gfx::Texture> Shot(const std::string& name, bool keep = true) {
    app.Step(3);  // text meshes build, the atlas fills
    engine::RenderSystem::RenderFrame();
    const std::string path = app.dataDir() + "/" + name + ".png";
    // Null tells the caller that no picture was written; the tests assert on it before reading
    // pixels.
    if (!engine::RenderSystem::Screenshot(path)) return nullptr;
    // Copies the picture when the variable is set and the caller wants it kept. The hand test
    // passes false for the shot it uses just for comparison.
    if (const char* dir = std::getenv("RR_KEEP_SHOTS"); dir && keep)
      std::filesystem::copy_file(path, std::string(dir) + "/" + name + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
    return engine::gfx::Texture::LoadPNG(path);
  }
  engine::Color32 PixelAt(const engine::gfx::Texture& shot, engine::Vector3 world) {
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    // Pixels lie row by row, 640 to a row: screen point (10, 2) is element 2 * 640 + 10 = 1290.
    return shot.GetPixels32()[static_cast<int>(p.y) * kWidth + static_cast<int>(p.x)];
  }
  // Pixels around a label that differ clearly from the body colour under it.
  int InkAround(const engine::gfx::Texture& shot, engine::Vector3 world, engine::Color32 body) {
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    int ink = 0;
    // The area is 121 pixels wide and 21 high, 2541 in all when it lies fully inside the frame.
    for (int y = static_cast<int>(p.y) - 10; y <= static_cast<int>(p.y) + 10; ++y)
      for (int x = static_cast<int>(p.x) - 60; x <= static_cast<int>(p.x) + 60; ++x) {
        // Parts of the area beyond the frame are passed over, as their index would belong to
        // another row or to no pixel.
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        const auto& c = shot.GetPixels32()[y * kWidth + x];
        // The three channel differences are summed and must exceed 120: 50 + 40 + 30 does not
        // count, 50 + 40 + 31 does.
        ink += std::abs(c.r - body.r) + std::abs(c.g - body.g) + std::abs(c.b - body.b) > 120;
      }
    return ink;
  }
  static engine::Vector3 Above(engine::Transform* t, float dy) {
    engine::Vector3 p = t->position();
    return {p.x, p.y + dy, p.z};
  }

  engine::Camera* camera = nullptr;
};

TEST_F(MessageBoxDrawTest, ADialogWearsTheColoursItWasOpenedWith) {
  auto param = MakeViewParam(Dialog::MessageKey, std::string("Spend 300 coins to unlock this level?"));
  param->Add(Dialog::PositiveButtonColor, ButtonsColors::Yellow);
  param->Add(Dialog::NegativeButtonColor, ButtonsColors::Red);
  BaseMessageBox::Open<Dialog>(param);
  auto shot = Shot("dialog");
  ASSERT_NE(shot, nullptr);
  // Just above each label: the button's body.
  const engine::Color32 yes = PixelAt(*shot, Above(dialog->_positiveButton->transform(), 0.3f));
  const engine::Color32 no = PixelAt(*shot, Above(dialog->_negativeButton->transform(), 0.3f));
  EXPECT_GT(yes.r, 180);
  EXPECT_GT(yes.g, 140);
  // Yellow is strong red and green with weak blue; the red button below is told apart by its weak
  // green.
  EXPECT_LT(yes.b, 120);
  EXPECT_GT(no.r, 170);
  EXPECT_LT(no.g, 110);
  // A spot away from the message text, used as the plain colour its ink is measured against.
  const engine::Color32 body = PixelAt(*shot, {0, -0.3f, 0});
  EXPECT_GT(InkAround(*shot, dialog->_message->transform()->position(), body), 80);
}

TEST_F(MessageBoxDrawTest, TheNotAvailableMonologShowsItsHeaderOnTheRibbon) {
  MonologHelper::ShowNotAvailableMonolog();
  auto shot = Shot("monolog");
  ASSERT_NE(shot, nullptr);
  const engine::Color32 ribbon = PixelAt(*shot, Above(monolog->_ribbon->transform(), 0.25f));
  EXPECT_GT(ribbon.r, 180);
  EXPECT_LT(ribbon.g, 120);
  // The header lies on the ribbon, so its ink is measured against the ribbon's colour and not the
  // body's.
  EXPECT_GT(InkAround(*shot, monolog->_headerText->transform()->position(), ribbon), 40);
  const engine::Color32 body = PixelAt(*shot, {2.8f, -0.8f, 0});
  EXPECT_GT(InkAround(*shot, monolog->_messageText->transform()->position(), body), 80);
}

TEST_F(MessageBoxDrawTest, ASimpleMonologShowsItsMessageAndThePointingHand) {
  BaseMessageBox::Open<SimpleMonolog>(MakeViewParam(SimpleMonolog::MessageKey, std::string("Tap to jump!")));
  // Hidden for the first picture and shown for the second, so that the hand is the difference
  // between them.
  simple->Hand()->gameObject()->SetActive(false);
  auto empty = Shot("no-hand", false);
  ASSERT_NE(empty, nullptr);
  simple->Hand()->gameObject()->SetActive(true);
  auto shot = Shot("simple-monolog");
  ASSERT_NE(shot, nullptr);
  const engine::Color32 body = PixelAt(*shot, {2.8f, -0.8f, 0});
  EXPECT_GT(InkAround(*shot, simple->_message->transform()->position(), body), 60);
  // The hand draws near the box's centre, its fingertip at the origin.
  int changed = 0;
  // Samples are 0.1 apart over a square of two units, about 400 points, of which more than 20 must
  // change. The steps are floats, so the exact number of points is not relied on.
  for (float dx = -1.0f; dx <= 1.0f; dx += 0.1f)
    for (float dy = -1.0f; dy <= 1.0f; dy += 0.1f) {
      const engine::Color32 was = PixelAt(*empty, {dx, dy, 0});
      const engine::Color32 now = PixelAt(*shot, {dx, dy, 0});
      changed += std::abs(now.r - was.r) + std::abs(now.g - was.g) + std::abs(now.b - was.b) > 60;
    }
  EXPECT_GT(changed, 20);
}

}  // namespace
