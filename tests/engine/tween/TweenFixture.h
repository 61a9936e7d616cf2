#pragma once
// Shared state for the tween tests. Everything a tween callback captures lives in the
// fixture, so the tweens still alive at the end can be killed safely in TearDown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tweens.h"

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Tweens::Init(); }
  void TearDown() override {
    engine::Tweens::KillAll();
    engine::Tweens::Update(0, 0);
  }

  // Advances scaled and unscaled time alike, `frames` times.
  static void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Tweens::Update(dt, dt);
  }

  // A linear float tween of `value` (the usual subject of these tests).
  engine::Tween Float(float& value, float end, float duration) {
    return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(engine::Ease::Linear);
  }

  engine::TweenCallback Note(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }

  std::vector<std::string> log;
  float a = 0, b = 0, c = 0;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Color color;
  int count = 0;
};
