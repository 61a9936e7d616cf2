#pragma once
// Small UI scenes for the tests: orthographic UI cameras looking along +z from z = -10,
// boxes with controls on them, and touches placed by world position.
#include <string>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteCamera.h"
#include "engine/tween/Tweens.h"
#include "ui/core/Button.h"
#include "ui/core/RaycastType.h"
#include "ui/core/UICamera.h"

namespace ui_test {

struct CameraSpec {
  float depth = 0;
  int cullingMask = -1;
  Tarnwick::UI::RaycastType type = Tarnwick::UI::RaycastType::Physics3D;
  int objectLayer = 0;
  bool orthographic = true;
};

inline Tarnwick::UI::UICamera* MakeUiCamera(const std::string& name, CameraSpec spec = {}) {
  auto* go = engine::GameObject::Create(name);
  go->SetLayer(spec.objectLayer);
  go->transform()->SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<engine::Camera>();
  cam->depth = spec.depth;
  cam->cullingMask = spec.cullingMask;
  cam->orthographic = spec.orthographic;
  cam->orthographicSize = 5;
  go->AddComponent<engine::SpriteCamera>();
  // Set before the component enables itself and registers.
  go->SetActive(false);
  auto* ui = go->AddComponent<Tarnwick::UI::UICamera>();
  ui->raycastType = spec.type;
  go->SetActive(true);
  return ui;
}

// A box collider (flat in z) and a component T on a new object.
template <typename T = Tarnwick::UI::Button>
T* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector2 size = {1, 1},
           engine::Transform* parent = nullptr, int layer = 0) {
  auto* go = engine::GameObject::Create(name, parent);
  go->SetLayer(layer);
  go->transform()->SetPosition(position);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {size.x, size.y, 0};
  if constexpr (std::is_same_v<T, engine::BoxCollider>)
    return box;
  else
    return go->AddComponent<T>();
}

// Screen pixels of a world point for the default 540 x 960 headless screen and a camera
// of orthographic size 5 at the origin: 96 pixels per world unit.
inline engine::Vector2 ScreenOf(float x, float y) {
  float ppu = engine::Screen::height() / 10.0f;
  return {engine::Screen::width() / 2.0f + x * ppu, engine::Screen::height() / 2.0f + y * ppu};
}

// The tween engine steps where the game's start-up hooks it in; tests hook it the same way.
inline void RunTweensEachFrame() {
  engine::Tweens::Init();
  engine::Application::AddPhaseHandler(engine::FramePhase::AfterUpdate, [] {
    engine::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  });
}

}  // namespace ui_test
