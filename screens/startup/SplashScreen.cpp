#include "screens/startup/SplashScreen.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteCamera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "platform/analytics/AnalyticsProviders.h"
#include "platform/analytics/MilestoneTracker.h"
#include "screens/startup/StartupTrace.h"
#include "ui/core/ScreenWidthFit.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/UICamera.h"
#include "ui/views/LayerManager.h"
#include "ui/views/PageManager.h"

namespace Tarnwick::UI {

using StartupTrace::Step;

namespace {

constexpr const char* kAtlas = "Sprites/Splash";

engine::SimpleSprite* AddSprite(engine::Transform* parent, const char* name,
                                const std::shared_ptr<engine::SpriteCollection>& atlas, engine::Vector3 at,
                                engine::Vector3 scale) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->transform()->SetParent(parent);
  g->transform()->SetLocalPosition(at);
  g->transform()->SetLocalScale(scale);
  auto* sprite = g->AddComponent<engine::SimpleSprite>();
  if (atlas) sprite->SetSprite(atlas, name);
  return sprite;
}

void BuildSplash(engine::Scene&) {
  using namespace engine;
  GameObject* camObj = GameObject::Create("SplashCamera");
  camObj->transform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->depth = -2;
  cam->cullingMask = 1 << 0;
  // The background sprite's colour, so no screen shape shows where it ends.
  cam->backgroundColor = {16 / 255.0f, 13 / 255.0f, 31 / 255.0f, 1};
  camObj->AddComponent<SpriteCamera>();
  // A UI camera only so the art can fit its screen; it hit-tests nothing.
  camObj->AddComponent<UICamera>()->AssignRaycastLayerMask(0);

  auto atlas = Resources::Load<SpriteCollection>(kAtlas);
  // Without its art the splash still runs (on the camera's colour); the log names it.
  if (!atlas) Log::Error(Str("[Splash] No sprite collection '", kAtlas, "'"));

  GameObject* root = GameObject::Create("SplashScreen");
  auto* splash = root->AddComponent<SplashScreen>();
  splash->Background = AddSprite(root->transform(), "Background", atlas, {0, 0, 1}, {1000, 1000, 1});
  // The logos shrink as one on a screen too narrow for them.
  GameObject* art = GameObject::Create("Art");
  art->transform()->SetParent(root->transform());
  auto* fit = art->AddComponent<ScreenWidthFit>();
  fit->_width = 5.2f;
  fit->_margin = 0.3f;
  splash->Logo = AddSprite(art->transform(), "Logo", atlas, {-1.6f, 0, 0}, {1.6f, 1.6f, 1});
  splash->Separator = AddSprite(art->transform(), "Separator", atlas, {0, 0, 0}, {1, 2.6f, 1});
  splash->Morvella = AddSprite(art->transform(), "Morvella", atlas, {1.6f, 0, 0}, {3, 3, 1});
}

// Every view layer is drawn by one UI camera over the level's own camera; a camera
// under everything clears the screen for the moments no level is loaded.
void BuildMain(engine::Scene&) {
  using namespace engine;
  GameObject* back = GameObject::Create("BackgroundCamera");
  back->transform()->SetPosition({0, 0, -50});
  auto* clear = back->AddComponent<Camera>();
  clear->depth = -1;
  clear->cullingMask = 0;
  clear->backgroundColor = {0.06f, 0.05f, 0.12f, 1};

  GameObject* ui = GameObject::Create("UICamera");
  ui->transform()->SetPosition({0, 0, -50});
  auto* cam = ui->AddComponent<Camera>();
  cam->orthographicSize = 7.5f;
  cam->depth = 10;
  cam->clearFlags = CameraClearFlags::Depth;
  cam->farClipPlane = 100;
  cam->cullingMask =
      (1 << LayerManager::Page()) | (1 << LayerManager::Popup()) | (1 << LayerManager::MessageBox());
  // Pages, popups and message boxes share this camera: each layer draws whole over the one
  // below, or a page sprite ordered high (a carousel's character) would show through a popup.
  cam->layersInOrder = true;
  ui->AddComponent<SpriteCamera>();
  ui->AddComponent<UICamera>();

  // The new-character announcement lives as long as the views do.
  const char* const kUnlockBar = "UI/NewCharacterBar";
  if (auto bar = Resources::Load<Prefab>(kUnlockBar))
    Instantiate(*bar);
  else
    Log::Error(Str("[Splash] No template '", kUnlockBar, "': unlocked characters are not announced"));
}

}  // namespace

void RegisterSplashScreen() {
  engine::ComponentRegistry::Register<SplashScreen>("SplashScreen");
}

void SplashScreen::RegisterScenes() {
  engine::SceneManager::RegisterScene(SceneName, BuildSplash);
  engine::SceneManager::RegisterScene(MainSceneName, BuildMain);
}

void SplashScreen::Start() {
  engine::Routines::Start(this, StartRoutine());
}

engine::Routine SplashScreen::StartRoutine() {
  Step("Splash.FrameRate");
  engine::Application::SetTargetFrameRate(kFrameRate);
  engine::Tweens::Init();
  // Neither of the two desktop editors that skip this exists here, so every build runs it.
  Step("Splash.MilestoneTracker.Init");
  MilestoneTracker::Init();
  Step("Splash.InitAnalyticsProviders");
  InitAnalyticsProviders();
  // The engine shows no splash of its own, so there is nothing to wait for before the floor.
  const float remaining = kMinimumSeconds - engine::Time::realtimeSinceStartup();
  Step("Splash.Wait");
  if (remaining > 0) co_await engine::WaitRealSeconds(remaining);
  Step("Splash.LoadMain");
  co_await engine::SceneManager::LoadSceneAsync(MainSceneName, engine::LoadSceneMode::Additive);
  Step("Splash.LoadLoadingPage");
  co_await PageManager::LoadLoadingPage();
  Step("Splash.LoadingPageComplete");
  LoadingPageComplete();
}

void SplashScreen::LoadingPageComplete() {
  engine::Handle<engine::SpriteBase> background = Background;
  // Zero-length fades: the three logos drop to the dimmed alpha together on the
  // sequence's first update.
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.Append(ShortcutExtensionsSprite::DOFade(Morvella.Get(), kDimmedAlpha, 0))
      .Join(ShortcutExtensionsSprite::DOFade(Separator.Get(), kDimmedAlpha, 0))
      .Join(ShortcutExtensionsSprite::DOFade(Logo.Get(), kDimmedAlpha, 0))
      .OnComplete([background] {
        Step("Splash.OpenLoadingPage");
        PageManager::OpenLoadingPage(nullptr);
        engine::SceneManager::UnloadSceneAsync(SceneName);
        if (engine::SpriteBase* b = background.Get()) ShortcutExtensionsSprite::DOFade(b, kDimmedAlpha, 0);
      });
}

}  // namespace Tarnwick::UI
