#pragma once
// A headless app with the shipped assets, the level's layers, a tile-grid ground and a
// stand-in runner: a small layer-9 box the test moves by hand, registered as the run's
// runner so hazards read its x.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/fx/FxComponents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tiled/CollisionOutlines.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "support/AsciiGround.h"
#include "support/LevelParts.h"
#include "support/TestSupport.h"

namespace hazards_test {

constexpr float kFrame = 1.0f / 60.0f;

// Ground drawn as text (see BuildAsciiGround), on the ground layer.
inline engine::GameObject* BuildGround(const std::vector<std::string>& rows) {
  return testing_support::BuildAsciiGround(rows, LayerHelper::Ground);
}

// Two tiles of ground, top at y = 2, with pits ('.') at the given columns.
inline std::vector<std::string> GroundWithPits(int width, std::vector<int> pits = {}) {
  std::string row(static_cast<size_t>(width), '#');
  for (int p : pits) row[static_cast<size_t>(p)] = '.';
  return {row, row};
}

inline engine::GameObject* Place(const std::string& templatePath, engine::Vector3 at,
                                 engine::Transform* parent = nullptr) {
  auto prefab = engine::Resources::Load<engine::Prefab>(templatePath);
  EXPECT_TRUE(prefab) << templatePath;
  return prefab ? engine::Instantiate(*prefab, at, parent) : nullptr;
}

class HazardsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::InstallLevelParts(); }

  // The stand-in runner: a weightless dynamic body (static triggers see no kinematic
  // one), so it stays where the test puts it.
  engine::GameObject* MakeProbe(engine::Vector3 at) {
    engine::GameObject* g = engine::GameObject::Create("Probe");
    g->SetLayer(LayerHelper::Character);
    g->transform()->SetPosition(at);
    g->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    g->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    LevelManager::PlayerTransform = g->transform();
    return g;
  }

  static void MoveTo(engine::GameObject* g, float x) {
    engine::Vector3 p = g->transform()->position();
    g->transform()->SetPosition({x, p.y, p.z});
  }

  // An orthographic camera looking at x, so renderers near it become visible.
  engine::Camera* MakeCamera(float x) {
    engine::GameObject* g = engine::GameObject::Create("Camera");
    g->transform()->SetPosition({x, 0, -10});
    auto* c = g->AddComponent<engine::Camera>();
    c->orthographicSize = 8;
    return c;
  }

  testing_support::HeadlessApp app{""};
};

}  // namespace hazards_test
