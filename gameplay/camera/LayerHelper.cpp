#include "gameplay/camera/LayerHelper.h"

#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/physics/Physics2D.h"

void LayerHelper::SetupLayers() {
  using engine::LayerMask;
  using engine::Physics2D;
  LayerMask::SetLayerName(NoJump, "NoJump");
  LayerMask::SetLayerName(Ground, "Ground");
  LayerMask::SetLayerName(Character, "Character");
  LayerMask::SetLayerName(LevelObjects, "LevelObjects");
  LayerMask::SetLayerName(LevelBackground, "LevelBackground");
  LayerMask::SetLayerName(Popup, "Popup");
  LayerMask::SetLayerName(MessageBox, "MessageBox");
  LayerMask::SetLayerName(Tutorial, "Tutorial");

  // Only the runner touches the level: falling tiles must drop through the ground below
  // them, and pick-ups that accept any collider must not fire for a falling tile.
  const int level[] = {NoJump, Ground, Character, LevelObjects};
  for (int a : level)
    for (int b : level) Physics2D::IgnoreLayerCollision(a, b, a != Character && b != Character);
  Physics2D::IgnoreLayerCollision(Character, Character, true);
  for (int ui : {Default, Popup, MessageBox, Tutorial})
    for (int b : level) Physics2D::IgnoreLayerCollision(ui, b, true);
}

void RegisterLayerHelper() {
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad, [] { LayerHelper::SetupLayers(); });
}
