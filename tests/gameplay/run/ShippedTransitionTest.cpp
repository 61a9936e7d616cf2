// The screen cover as the game ships it: the pool's own configuration hands one out, and
// drawn it hides the whole screen at the middle of its slide and none of it at either end,
// on narrow and wide screens alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Modules.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/run/Transition.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"
#include "ui/core/Recycler.h"

namespace {

struct Aspect {
  const char* name;
  int width, height;
};

void PrintTo(const Aspect& a, std::ostream* os) {
  *os << a.name << " (" << a.width << "x" << a.height << ")";
}

class ShippedTransition : public ::testing::TestWithParam<Aspect> {
 protected:
  void SetUp() override {
    // As the game starts: the engine's components first, then the application, whose
    // start reads the pool's configuration.
    engine::InstallEngineModules();
    app = std::make_unique<testing_support::HeadlessApp>();
    if (!testing_support::UseOffscreenGL(GetParam().width, GetParam().height)) GTEST_SKIP() << "no OpenGL";
    // A camera like the pages' one: 15 units of height around the origin, on the page layer,
    // clearing to a colour the cover never has.
    auto* cam = engine::GameObject::Create("PageCamera");
    cam->transform()->SetPosition({0, 0, -50});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.5f;
    camera->cullingMask = 1 << 0;
    camera->backgroundColor = {0, 1, 0, 1};
  }
  void TearDown() override {
    engine::RenderSystem::Shutdown();
    app.reset();
  }

  // The share of the screen's pixels that still show the camera's clear colour, in columns
  // [fromX, toX) of the screen's width (0 to 1).
  double Uncovered(double fromX = 0, double toX = 1, const char* keepAs = nullptr) {
    app->Step();
    engine::RenderSystem::RenderFrame();
    const std::string path = app->dataDir() + "/shot.png";
    EXPECT_TRUE(engine::RenderSystem::Screenshot(path));
    if (const char* keep = std::getenv("RR_KEEP_SHOTS"); keep && keepAs)
      std::filesystem::copy_file(path, std::string(keep) + "/" + keepAs,
                                 std::filesystem::copy_options::overwrite_existing);
    auto shot = engine::gfx::Texture::LoadPNG(path);
    if (!shot) return -1;
    const int w = shot->width(), h = shot->height();
    const int x0 = static_cast<int>(fromX * w), x1 = static_cast<int>(toX * w);
    long clear = 0, all = 0;
    for (int y = 0; y < h; ++y)
      for (int x = x0; x < x1; ++x) {
        const auto& c = shot->GetPixels32()[y * w + x];
        clear += c.r < 20 && c.g > 235 && c.b < 20;
        ++all;
      }
    return static_cast<double>(clear) / all;
  }

  testing_support::LogCapture log;
  std::unique_ptr<testing_support::HeadlessApp> app;
  engine::Camera* camera = nullptr;
};

TEST_P(ShippedTransition, ThePoolHandsOneOutThatCoversTheScreenOnlyMidSlide) {
  Transition* cover = Tarnwick::UI::Recycler::Get<Transition>();
  for (const auto& e : log.entries())
    if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) ADD_FAILURE() << e.message;
  ASSERT_NE(cover, nullptr);

  cover->SetPosition({0, 0, -10});
  const std::string name = GetParam().name;
  EXPECT_EQ(Uncovered(0, 1, ("transition-" + name + "-covered.png").c_str()), 0.0) << "at x 0";
  for (float x : {-55.0f, 55.0f}) {
    cover->SetPosition({x, 0, -20});
    EXPECT_EQ(Uncovered(), 1.0) << "at x " << x;
  }

  // A tenth of a second in, the slide has the left of the screen and not yet the right.
  cover->Play(nullptr, nullptr);
  app->Step(6);
  EXPECT_EQ(Uncovered(0, 0.2, ("transition-" + name + "-wipe.png").c_str()), 0.0);
  EXPECT_GT(Uncovered(0.8, 1), 0.9);
  app->Step(60);
  EXPECT_EQ(Tarnwick::UI::Recycler::Instance().ParkedCount(typeid(Transition)), 1u);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ShippedTransition,
                         ::testing::Values(Aspect{"4x3", 800, 600}, Aspect{"16x9", 960, 540},
                                           Aspect{"21x9", 1260, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
