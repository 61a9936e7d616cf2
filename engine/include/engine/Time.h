#pragma once
// Frame time. Scaled time stops when timeScale is 0; unscaled and real time go on.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();  // scaled; the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float time();  // scaled seconds since start
  static float unscaledTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float dt);
  static float realtimeSinceStartup();
  static int64_t frameCount();
  static bool inFixedTimeStep();

  // The frame loop's side.
  static void BeginFrame(double realNow, float unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void Reset();
};

}  // namespace engine
