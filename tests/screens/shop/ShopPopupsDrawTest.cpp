// The shop, the cinema, the subscription page and the three offers drawn for real
// (offscreen GL), each from its template and its atlas: every one puts ink on the screen.
// RR_KEEP_SHOTS=DIR keeps the pictures for the docs.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ShopFixture.h"
#include "engine/Camera.h"
#include "engine/render/SpriteCamera.h"
#include "meta/shop/CinemaController.h"
#include "screens/shop/CinemaPopup.h"
#include "screens/shop/InstagramPopup.h"
#include "screens/shop/OfferPopups.h"
#include "screens/shop/ShopPopup.h"
#include "screens/shop/SubscriptionPopups.h"
#include "support/OffscreenGL.h"
#include "ui/core/UICamera.h"

namespace shop_test {
namespace {

// One picture to draw: the file name also gives the test its name, and open prepares what the
// popup needs before showing it.
struct DrawCase {
  const char* file;
  std::function<Tarnwick::UI::BasePopup*(ShopTest&)> open;
};
// GoogleTest finds this by argument type and uses it to print the parameter in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.file;
}

class ShopPopupsDrawTest : public ShopTest, public ::testing::WithParamInterface<DrawCase> {
 protected:
  static constexpr int kWidth = 960, kHeight = 540;
  void SetUp() override {
    ShopTest::SetUp();
    // A skip in SetUp leaves out the test body, but TearDown still runs, so the clean-up must cope
    // with no drawing having taken place.
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
  }
  void TearDown() override {
    BasePopup::CloseAll(nullptr);
    app.Step(60);
    // The popups are closed and stepped to their end first, so that nothing is left animating on
    // screen when the renderer shuts down.
    engine::RenderSystem::Shutdown();
    ShopTest::TearDown();
  }

 public:
  // Public because the openers in the parameter list are lambdas outside the class, and OpenPopup
  // is protected in the base.
  template <typename T>
  T* Show() {
    return OpenPopup<T>();
  }
};

TEST_P(ShopPopupsDrawTest, ThePopupDrawsFromItsTemplate) {
  // The popups' UI camera, as the game has one: the screen anchors place by it.
  const int layer = Tarnwick::UI::LayerManager::Popup();
  auto* camObj = engine::GameObject::Create("PopupCamera");
  camObj->SetLayer(layer);
  camObj->transform()->SetPosition({0, 0, -20});
  auto* camera = camObj->AddComponent<engine::Camera>();
  camera->orthographicSize = 4;
  // A layer is a bit position in the mask, so layer 5 would give 32. The camera then draws the
  // popup layer and nothing else.
  camera->cullingMask = 1 << layer;
  camera->backgroundColor = {0.1f, 0.05f, 0.12f, 1};
  camObj->AddComponent<engine::SpriteCamera>();
  // UICamera is added while the object is inactive, so it first becomes active with the camera,
  // its layer and its mask already in place.
  camObj->SetActive(false);
  camObj->AddComponent<Tarnwick::UI::UICamera>();
  camObj->SetActive(true);

  BasePopup* popup = GetParam().open(*this);
  ASSERT_NE(popup, nullptr);
  Seconds(0.8f);
  // On another layer the camera's mask would leave the popup out, and the picture would be blank
  // for a reason the size check could not tell.
  ASSERT_EQ(popup->gameObject()->layer(), layer);
  const std::string path = app.dataDir() + "/" + GetParam().file;
  app.Step(3);
  engine::RenderSystem::RenderFrame();
  ASSERT_TRUE(engine::RenderSystem::Screenshot(path));
  // The size stands in for content: a flat background packs into very few bytes. The check does
  // not stop the test, so a picture that is too small is still copied below for a look.
  EXPECT_GT(std::filesystem::file_size(path), 20000u)
      << "a picture with content compresses worse than a blank";
  // The directory must already exist, because copy_file does not create it and throws when it
  // cannot write.
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(path, std::string(keep) + "/" + GetParam().file,
                               std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, ShopPopupsDrawTest,
    ::testing::Values(DrawCase{"shop-popup.png",
                               [](ShopTest& t) -> BasePopup* {
                                 // The cast holds because the test body passes itself to open, and
                                 // that object is a ShopPopupsDrawTest.
                                 return static_cast<ShopPopupsDrawTest&>(t).Show<ShopPopup>();
                               }},
                      DrawCase{"cinema-popup.png",
                               [](ShopTest& t) -> BasePopup* {
                                 // Puts the cinema back to its first offer, so the picture shows
                                 // the rewards and not a countdown left from another test.
                                 CinemaController::ResetForTests();
                                 return static_cast<ShopPopupsDrawTest&>(t).Show<CinemaPopup>();
                               }},
                      DrawCase{"subscription-popup.png",
                               [](ShopTest& t) -> BasePopup* {
                                 return static_cast<ShopPopupsDrawTest&>(t).Show<SubscriptionPopup>();
                               }},
                      DrawCase{"pack-offer-popup.png",
                               [](ShopTest& t) -> BasePopup* {
                                 // Set before the popup opens, since the offer shows whichever
                                 // starter pack is current at that time.
                                 PurchaseManager::CurrentStarterPack = Pack::StarterPack2;
                                 return static_cast<ShopPopupsDrawTest&>(t).Show<PackOfferPopup>();
                               }},
                      DrawCase{"special-offer-popup.png",
                               [](ShopTest& t) -> BasePopup* {
                                 return static_cast<ShopPopupsDrawTest&>(t).Show<SpecialOfferPopup>();
                               }},
                      DrawCase{"follow-popup.png",
                               [](ShopTest& t) -> BasePopup* {
                                 return static_cast<ShopPopupsDrawTest&>(t).Show<InstagramPopup>();
                               }}),
    [](const ::testing::TestParamInfo<DrawCase>& info) {
      // Test names may not contain dots or hyphens, so the extension is cut off and the hyphens
      // dropped: "shop-popup.png" becomes "shoppopup". The results must differ from one another,
      // so new file names need more than a different hyphen.
      std::string name = info.param.file;
      std::string out;
      for (char c : name.substr(0, name.find('.')))
        if (c != '-') out += c;
      return out;
    });

}  // namespace
}  // namespace shop_test
