#include "SplashScene.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteCamera.h"
#include "ui/core/ScreenWidthFit.h"
#include "ui/core/UICamera.h"

namespace {

constexpr const char* kAtlas = "Sprites/Splash";

void BuildSplash(engine::Scene&) {
  using namespace engine;
  GameObject* camObj = GameObject::Create("Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = {0.06f, 0.05f, 0.12f, 1};
  camObj->AddComponent<SpriteCamera>();
  // A UI camera only so the art can fit its screen; it hit-tests nothing.
  camObj->AddComponent<Tarnwick::UI::UICamera>()->AssignRaycastLayerMask(0);

  auto atlas = Resources::Load<SpriteCollection>(kAtlas);
  if (!atlas) {
    // The splash still opens (on its background colour); the log says what is missing.
    Log::Error(Str("[Splash] No sprite collection '", kAtlas, "'"));
    return;
  }

  // The art shrinks as one on a screen too narrow for the ground slab (4.2 units).
  GameObject* art = GameObject::Create("Art");
  auto* fit = art->AddComponent<Tarnwick::UI::ScreenWidthFit>();
  fit->_width = 4.2f;
  fit->_margin = 0.3f;

  GameObject* logo = GameObject::Create("Logo");
  logo->transform()->SetParent(art->transform());
  logo->transform()->SetPosition({0, 1.4f, 0});
  logo->transform()->SetLocalScale({2, 2, 1});
  logo->AddComponent<SimpleSprite>()->SetSprite(atlas, "Logo");

  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetParent(art->transform());
  ground->transform()->SetPosition({0, -2.2f, 0});
  auto* slab = ground->AddComponent<SlicedSprite>();
  slab->SetSprite(atlas, "Ground");
  slab->SetDimensions({420, 40});

  GameObject* runner = GameObject::Create("Runner");
  runner->transform()->SetParent(art->transform());
  runner->transform()->SetPosition({0, -2.0f, -0.1f});
  runner->transform()->SetLocalScale({1.5f, 1.5f, 1});
  auto* figure = runner->AddComponent<SimpleSprite>();
  figure->SetSprite(atlas, "Runner0");
  auto* animator = runner->AddComponent<SpriteAnimator>();
  animator->clips = {{"Run", {"Runner0", "Runner1"}, 6, SpriteClipWrap::Loop}};
  animator->playAutomatically = true;
}

}  // namespace

void RegisterSplashScene() {
  engine::RenderSystem::Install();
  engine::SceneManager::RegisterScene("Splash", BuildSplash);
}

int RunSplashShots(engine::AppConfig config, const std::vector<double>& times, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir.empty() ? "." : dir, ec);
  if (ec) {
    std::fprintf(stderr, "rhythm-runner: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
    return 2;
  }
  config.headless = true;
  config.frames = -1;
  // The offscreen device must exist before the splash's first frame draws.
  engine::RenderSystem::SetDrawing(true);
  if (!engine::Application::Init(config)) {
    std::fprintf(stderr, "rhythm-runner: the application did not start\n");
    return 2;
  }
  if (!engine::RenderSystem::UseOffscreenGL(config.width, config.height)) {
    std::fprintf(stderr, "rhythm-runner: screenshots need OpenGL, and there is none\n");
    engine::Application::Shutdown();
    return 2;
  }
  size_t taken = 0, next = 0;
  int64_t frames = 0;
  while (next < times.size() && engine::Application::Step()) {
    // Headless frames are a fixed 1/60 s; counting them keeps the times exact.
    const double clock = static_cast<double>(++frames) / 60.0;
    for (; next < times.size() && clock + 1e-9 >= times[next]; ++next) {
      char name[64];
      std::snprintf(name, sizeof name, "splash-%g.png", times[next]);
      const std::string path = (std::filesystem::path(dir.empty() ? "." : dir) / name).string();
      if (engine::RenderSystem::Screenshot(path)) {
        std::printf("shot: %s\n", path.c_str());
        ++taken;
      } else {
        std::fprintf(stderr, "rhythm-runner: could not write the screenshot %s\n", path.c_str());
      }
    }
  }
  std::fflush(stdout);
  engine::RenderSystem::Shutdown();
  engine::Application::Shutdown();
  return taken == times.size() ? 0 : 2;
}
