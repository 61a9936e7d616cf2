#pragma once
// A headless app with the real runner template on a level built from a tile grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/fx/FxComponents.h"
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

namespace runner_test {

// Ground drawn as text (see BuildAsciiGround).
inline engine::GameObject* BuildGround(const std::vector<std::string>& rows,
                                       int layer = LayerHelper::Ground) {
  return testing_support::BuildAsciiGround(rows, layer);
}

// n columns of flat ground, `depth` tiles thick, whose top is at y = depth.
inline std::vector<std::string> Flat(int n, int depth = 2) {
  return std::vector<std::string>(static_cast<size_t>(depth), std::string(static_cast<size_t>(n), '#'));
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::InstallLevelParts();
    engine::Input::InjectMouseMove({-100, -100});  // off any UI
  }

  // The runner standing on a surface whose top is at surfaceY, at x.
  PlayerController* SpawnRunner(float x, float surfaceY) {
    auto prefab = engine::Resources::Load<engine::Prefab>("General/Character");
    EXPECT_TRUE(prefab);
    if (!prefab) return nullptr;
    engine::GameObject* g = engine::Instantiate(*prefab, {x, surfaceY + 0.9f, 0});
    PlayerController* p = g ? g->GetComponent<PlayerController>() : nullptr;
    EXPECT_TRUE(p);
    LevelManager::Player = p;
    LevelManager::PlayerTransform = g ? g->transform() : nullptr;
    if (p) p->Init();
    return p;
  }

  // The runner at x 5 on flat ground of the given length.
  PlayerController* RunnerOnFlatGround(int length) {
    BuildGround(Flat(length));
    return SpawnRunner(5, 2);
  }

  engine::Vector3 Pos(PlayerController* p) const { return p->transform()->position(); }
  engine::Vector2 Vel(PlayerController* p) const { return p->rigidbody2DComp->velocity(); }
  void Hold(bool down) { engine::Input::InjectMouseButton(0, down, {-100, -100}); }

  testing_support::HeadlessApp app{""};
};

}  // namespace runner_test
