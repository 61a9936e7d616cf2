#pragma once
// A headless app with tweens running, and small builders for effect objects.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/tween/Tweens.h"
#include "gameplay/music/BeatDetector.h"
#include "support/TestSupport.h"

namespace effects_test {

constexpr float kFrame = 1.0f / 60.0f;

inline void ExpectColor(engine::Color actual, engine::Color expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A collection with one white sprite "Box" of widthPx × 16 pixels at 100 pixels a unit.
inline std::shared_ptr<engine::SpriteCollection> BoxCollection(int widthPx) {
  auto texture = engine::gfx::Texture::Create(widthPx, 16);
  nlohmann::json json = {{"pixelsPerUnit", 100},
                         {"sprites", {{{"name", "Box"}, {"rect", {0, 0, widthPx, 16}}}}}};
  std::string error;
  auto collection = engine::SpriteCollection::FromJson(json, texture, "Box", error);
  EXPECT_TRUE(collection) << error;
  return collection;
}

class EffectsTest : public ::testing::Test {
 public:
  void SetUp() override {
    tweens = engine::Application::AddPhaseHandler(engine::FramePhase::AfterUpdate, [] {
      engine::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
  }
  void TearDown() override { engine::Application::RemovePhaseHandler(tweens); }

  // Steps until `seconds` of game time have passed (whole frames).
  void Run(float seconds) { app.Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  template <typename T>
  T* Make(const std::string& name, engine::GameObject** out = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (out) *out = go;
    return go->AddComponent<T>();
  }

  // The sprite goes on first, as in a template, so the effect finds it when it wakes.
  template <typename T>
  T* MakeOnSprite(const std::string& name, engine::Color color, engine::SimpleSprite** sprite) {
    engine::GameObject* go = engine::GameObject::Create(name);
    *sprite = AddSprite(go, color);
    return go->AddComponent<T>();
  }

  // An emitter that does not start by itself.
  static engine::fx::ParticleSystem* IdleEmitter(engine::Transform* parent) {
    auto* ps = engine::GameObject::Create("Emitter", parent)->AddComponent<engine::fx::ParticleSystem>();
    ps->Stop(true, engine::fx::StopBehavior::StopEmittingAndClear);
    return ps;
  }

  static engine::SimpleSprite* AddSprite(engine::GameObject* go,
                                         engine::Color color = engine::Color::white()) {
    auto* sprite = go->AddComponent<engine::SimpleSprite>();
    sprite->SetColor(color);
    return sprite;
  }

  testing_support::HeadlessApp app{""};
  int tweens = 0;
};

}  // namespace effects_test
