#pragma once
// The first scene's object and the entry of the game: it starts the analytics, keeps the
// splash up for at least 2 s from the start, loads the scene "Main" beside it and the
// loading page, and hands over to the loading page.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/SpriteBase.h"

namespace Tarnwick::UI {

class SplashScreen : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "SplashScreen"; }
  static constexpr const char* SceneName = "Splash";
  static constexpr const char* MainSceneName = "Main";
  static constexpr float kMinimumSeconds = 2.0f;
  static constexpr float kDimmedAlpha = 0.3f;
  static constexpr int kFrameRate = 60;

  engine::Handle<engine::SpriteBase> Logo;
  engine::Handle<engine::SpriteBase> Morvella;
  engine::Handle<engine::SpriteBase> Separator;
  engine::Handle<engine::SpriteBase> Background;

  void Start() override;
  // The hand-over, once the loading page is loaded.
  void LoadingPageComplete();

  // The scenes "Splash" (this object and its art) and "Main" (the cameras of the pages,
  // popups and message boxes).
  static void RegisterScenes();

 private:
  engine::Routine StartRoutine();
};

}  // namespace Tarnwick::UI
