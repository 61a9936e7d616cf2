/*
 * Awake gathers the children and subscribes to LevelManager::OnLoaded. OnLevelLoaded then shifts
 * the layer to the camera, records the heights of both as baselines and unsubscribes. Update
 * places the layer from those baselines, the camera and the runner's speed, and ends with
 * WrapChildren, because moving the layer carries its children along.
 */
#include "gameplay/camera/Parallax.h"

#include "engine/Camera.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"

namespace {
engine::Transform* CameraNode() {
  engine::Camera* camera = LevelManager::Camera.Get();
  return camera ? camera->transform() : nullptr;
}
}  // namespace

void RegisterParallax() {
  engine::ComponentRegistry::Register<Parallax>("Parallax", [](engine::FieldTable<Parallax>& f) {
    f.Field("Speed", &Parallax::Speed)
        .Field("OnlyOffset", &Parallax::OnlyOffset)
        .Field("ParallaxOffset", &Parallax::ParallaxOffset);
  });
}

void Parallax::Awake() {
  childTransforms.clear();
  for (engine::Transform* child : transform()->children()) childTransforms.push_back(child);
  LevelManager::OnLoaded.Add(this, &Parallax::OnLevelLoaded);
  subscribed_ = true;
}

// The flag is cleared when OnLevelLoaded has already unsubscribed, so the handler is not removed a
// second time.
void Parallax::OnDisable() {
  if (subscribed_) LevelManager::OnLoaded.Remove(this, &Parallax::OnLevelLoaded);
  subscribed_ = false;
}

void Parallax::OnLevelLoaded() {
  thisTransform = transform();
  playerController = LevelManager::Player;
  StartPosition = transform()->position();
  engine::Transform* cam = CameraNode();
  engine::Vector3 c = cam ? cam->position() : engine::Vector3{};
  // The authored x becomes an offset from the camera: a layer at x 5 with the camera at 10 moves
  // to 15. Without a camera the offset counts from 0.
  transform()->SetPosition({c.x + StartPosition.x, StartPosition.y, StartPosition.z});
  OriginalPositionY = StartPosition.y;
  OriginalCameraPositionY = c.y;
  LevelManager::OnLoaded.Remove(this, &Parallax::OnLevelLoaded);
  subscribed_ = false;
}

// With ParallaxOffset 4, a camera 2 units above its baseline lifts the layer by 0.5. Below the
// baseline the result is 0, so the layer never sinks under its authored height.
float Parallax::CameraOffset(float cameraY) const {
  float d = cameraY - OriginalCameraPositionY;
  return d > 0 ? d / ParallaxOffset : 0;
}

void Parallax::Update() {
  if (!LevelManager::IsInitialized) return;
  engine::Transform* cam = CameraNode();
  if (!cam) return;
  engine::Vector3 c = cam->position();
  float y = OriginalPositionY + CameraOffset(c.y);
  engine::Vector3 p = transform()->position();
  if (OnlyOffset) {
    transform()->SetPosition({c.x, y, 0});
  } else if (PlayerController::IsGame) {
    PlayerController* runner = playerController.Get();
    // With Speed 2, a runner moving at 12 gives a drift of 2 units a second and one at 10 gives
    // none. Without a runner or its body vx stays 0. In slow motion the drift is multiplied by the
    // runner's currentPitch.
    float vx = 0, f = 1;
    if (runner) {
      if (auto* rb = runner->rigidbody2DComp.Get()) vx = rb->velocity().x;
      if (PlayerController::IsSlowMotion) f = runner->currentPitch;
    }
    // 12 is the runner's default speed, not its OriginalSpeed.
    transform()->SetPosition({p.x + engine::Time::deltaTime() * (Speed - (12 - vx)) * f, y, 0});
  } else {
    transform()->SetPosition({p.x, y, 0});
  }
  WrapChildren(c.x);
}

// With the camera at 100, a child at 79 is past the limit of 80 and moves to 116.808. The period
// is shorter than the 40 units between the limits, so a step inwards cannot land beyond the
// opposite limit.
void Parallax::WrapChildren(float cameraX) {
  for (auto& h : childTransforms) {
    engine::Transform* child = h.Get();
    if (!child) continue;
    engine::Vector3 p = child->position();
    while (p.x < cameraX - WrapDistance) p.x += WrapPeriod;
    while (p.x > cameraX + WrapDistance) p.x -= WrapPeriod;
    child->SetPosition(p);
  }
}
