#include "SplashScene.h"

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

  auto atlas = Resources::Load<SpriteCollection>(kAtlas);
  if (!atlas) {
    // The splash still opens (on its background colour); the log says what is missing.
    Log::Error(Str("[Splash] No sprite collection '", kAtlas, "'"));
    return;
  }

  GameObject* logo = GameObject::Create("Logo");
  logo->transform()->SetPosition({0, 1.4f, 0});
  logo->transform()->SetLocalScale({2, 2, 1});
  logo->AddComponent<SimpleSprite>()->SetSprite(atlas, "Logo");

  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -2.2f, 0});
  auto* slab = ground->AddComponent<SlicedSprite>();
  slab->SetSprite(atlas, "Ground");
  slab->SetDimensions({420, 40});

  GameObject* runner = GameObject::Create("Runner");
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
