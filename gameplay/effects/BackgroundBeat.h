#pragma once
// Tints the level background between a start colour and a current maximum colour with
// the beat. Music events change, restore or slowly blend that maximum colour through
// the static operations, which act on the last background that started.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"

class BackgroundBeat : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "BackgroundBeat"; }

  static constexpr float kLerpSeconds = 10.0f;

  engine::Color StartColor = engine::Color::black();
  engine::Color MaxColor = engine::Color::white();
  engine::Handle<engine::SpriteBase> sprite;
  engine::Color currentMaxColor = engine::Color::white();
  engine::Color lerpColor;
  float currentLerpValue = 0.0f;
  engine::Color startLertColor;
  bool isLerp = false;

  // A handle, so a background unloaded with its level reads as none.
  static engine::Handle<BackgroundBeat> instance;

  static void ChangeBackgroundColor(engine::Color color);
  static void RestoreBackgroundColor();
  static void LerpBackgroundColor(engine::Color color);
  void ChangeColor(engine::Color color, bool lerp);

  void OnBeat(float value);

  void Start() override;
  void Update() override;
  void OnDisable() override;
};
