// Windowed mode (on SDL's offscreen video driver): the GL device on the window's context.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderFixtures.h"
#include "engine/Application.h"
#include "engine/gfx/OffscreenGLContext.h"

using namespace engine;
using namespace render_test;

namespace {

TEST(Windowed, DrawsWithGLOnTheWindowShootsAfterTheFrameAndLetsGoWhenTheWindowCloses) {
  testing_support::TempDir data;
  AppConfig config;
  config.dataDir = data.path();
  config.firstScene = "";
  config.windowWidth = 48;
  config.windowHeight = 32;
  // Asked for by name: a window that SDL puts on its offscreen driver unasked is refused.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_TRUE(Application::Init(config));
  engine::gfx::KeepGLDriverMapped();
  RenderSystem::Install();
  GameObject* g = GameObject::Create("Camera");
  g->transform()->SetPosition({0, 0, -10});
  g->AddComponent<Camera>()->backgroundColor = Color::green();
  ASSERT_TRUE(Application::Step());
  EXPECT_STREQ(RenderSystem::device().name(), "gl");

  // The back buffer is gone after the swap: the shot waits for the next frame's render.
  std::string file = data / "shot.png";
  ASSERT_TRUE(RenderSystem::Screenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_TRUE(Application::Step());
  auto png = gfx::Texture::LoadPNG(file);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 48);
  EXPECT_EQ(png->height(), 32);
  EXPECT_EQ(png->GetPixel(10, 10), kGreen);

  Application::Shutdown();
  // The window's device went with its context; nothing is left pointing at it.
  EXPECT_STREQ(RenderSystem::device().name(), "null");
}

}  // namespace
