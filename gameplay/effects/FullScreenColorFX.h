#pragma once
// A full-screen sprite that flashes a colour and fades, or glows with a tweened alpha
// while a shake clip plays. Music events reach it through the static operations, which
// act on the last instance created.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/fx/Animation.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Tween.h"

class FullScreenColorFX : public engine::Behaviour {
 public:
  ~FullScreenColorFX() override;
  const char* TypeName() const override { return "FullScreenColorFX"; }

  static engine::Handle<FullScreenColorFX> Instance;
  static engine::Handle<engine::SpriteBase> sprite;

  float timeFX = 1.0f;
  engine::Color colorFX = engine::Color::white();
  bool playAnim = false;
  engine::Handle<engine::fx::Animation> anim;
  float alpha = 0.0f;
  float lerpTime = 1.0f;
  bool _needResume = false;

  static void StartFX(engine::Color color);
  static void SetTime(float time);
  static void PlayShake(float alpha);
  static void StopShake();
  static void SetLerpTime(float time);

  void OnGamePaused(bool isPause);
  void OnGameFinished();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Tween _alphaTween;
  bool _subscribed = false;
};
