// The main scene's one UI camera drawn for real (offscreen GL): whatever their sprites'
// sorting orders, pages draw under popups and popups under message boxes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Modules.h"
#include "engine/gfx/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "harness/LayerWiring.h"
#include "screens/Registration.h"
#include "screens/startup/SplashScreen.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"
#include "ui/views/LayerManager.h"

namespace {

using Tarnwick::UI::LayerManager;

constexpr int kWidth = 96, kHeight = 54;
const engine::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class MainCameraDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();
    InstallStartupScenes();
  }
  // GPU objects go while the context is there, before the application.
  void TearDown() override {
    engine::RenderSystem::Shutdown();
    app.reset();
  }

  // A solid square of side size centred on the origin, on layer, ordered order.
  static engine::MeshRenderer* Square(const char* name, int layer, engine::Color color, float size,
                                      int order) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->SetLayer(layer);
    const float h = size / 2;
    auto& mesh = g->AddComponent<engine::MeshFilter>()->mesh();
    mesh.SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    auto* r = g->AddComponent<engine::MeshRenderer>();
    r->sharedMaterial = engine::gfx::Material::Create("Tarnwick/Unlit");
    r->sharedMaterial->color = color;
    r->sortingOrder = order;
    return r;
  }
  static engine::Color32 Pixel(int x, int y) {
    std::vector<engine::Color32> out;
    if (!engine::RenderSystem::device().ReadPixels(nullptr, {x, y, 1, 1}, out)) return {};
    return out[0];
  }

  std::unique_ptr<testing_support::HeadlessApp> app;
};

// The fault this guards: a carousel character on the main page, ordered high, showed
// through an open popup.
TEST_F(MainCameraDrawTest, APageSpriteOrderedHighStaysUnderThePopupAndTheMessageBox) {
  app = std::make_unique<testing_support::HeadlessApp>(Tarnwick::UI::SplashScreen::MainSceneName);
  if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
  ASSERT_NE(engine::RenderSystem::device().name(), std::string("null"));
  engine::MeshRenderer* page = Square("PageSprite", LayerManager::Page(), engine::Color::red(), 40, 100);
  Square("PopupSprite", LayerManager::Popup(), engine::Color::green(), 8, 0);
  Square("BoxSprite", LayerManager::MessageBox(), engine::Color::blue(), 3, -100);
  page->transform()->SetPosition({0, 0, -5});  // nearer the camera than both, too
  app->Step(5);
  engine::GameObject* ui = engine::GameObject::Find("UICamera");
  ASSERT_NE(ui, nullptr);
  auto* cam = ui->GetComponent<engine::Camera>();
  // The colour at world point (x, 0) as the UI camera draws it.
  auto at = [&](float x) {
    const engine::Vector3 p = cam->WorldToScreenPoint({x, 0, 0});
    return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(at(0), kBlue);
  EXPECT_EQ(at(3), kGreen);  // past the box, on the popup
  EXPECT_EQ(at(-3), kGreen);
  EXPECT_EQ(at(6), kRed);  // past the popup, the page
}

}  // namespace
