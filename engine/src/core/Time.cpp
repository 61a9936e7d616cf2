/*
 * Keeps the game's clocks in one static state that Reset puts back to its defaults. BeginFrame
 * advances the frame clocks, and between BeginFixedStep and EndFixedStep time() and deltaTime()
 * answer with the fixed-step values instead. Code asking for the time therefore needs no knowledge
 * of which loop runs it.
 */
#include "engine/Time.h"

namespace engine {
namespace {
struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
  float fixedDeltaTime = 1.0f / 60.0f, fixedTime = 0, timeScale = 1, maximumDeltaTime = 1.0f / 3.0f;
  double realtime = 0;
  int64_t frameCount = 0;
  bool inFixed = false;
  float frameDelta = 0;  // scaled delta of the frame, restored after each fixed step
};
TimeState& S() {
  static TimeState s;
  return s;
}
}  // namespace

float Time::deltaTime() {
  return S().inFixed ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
  return S().unscaledDeltaTime;
}
float Time::time() {
  return S().inFixed ? S().fixedTime : S().time;
}
float Time::unscaledTime() {
  return S().unscaledTime;
}
float Time::fixedDeltaTime() {
  return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float dt) {
  if (dt > 0) S().fixedDeltaTime = dt;
}
float Time::fixedTime() {
  return S().fixedTime;
}
float Time::timeScale() {
  return S().timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale becomes 0, so scaled time can stand still but not run backwards; unscaledTime
  // goes on either way.
  S().timeScale = scale < 0 ? 0 : scale;
}
float Time::maximumDeltaTime() {
  return S().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float dt) {
  if (dt > 0) S().maximumDeltaTime = dt;
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(S().realtime);
}
int64_t Time::frameCount() {
  return S().frameCount;
}
bool Time::inFixedTimeStep() {
  return S().inFixed;
}

void Time::BeginFrame(double realNow, float unscaledDelta) {
  TimeState& s = S();
  ++s.frameCount;
  s.realtime = realNow;
  // With the default limit a 2 s stall counts as 1/3 s, and at timeScale 0.5 deltaTime is then 1/6
  // s. Only realtime keeps the full value.
  if (unscaledDelta > s.maximumDeltaTime) unscaledDelta = s.maximumDeltaTime;
  if (unscaledDelta < 0) unscaledDelta = 0;
  s.unscaledDeltaTime = unscaledDelta;
  s.unscaledTime += unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.time += s.deltaTime;
}

void Time::BeginFixedStep() {
  S().inFixed = true;
  S().fixedTime += S().fixedDeltaTime;
}
void Time::EndFixedStep() {
  S().inFixed = false;
}

void Time::Reset() {
  S() = TimeState{};
}

}  // namespace engine
