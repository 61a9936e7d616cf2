#pragma once
// A full-screen white sprite that blinks on very loud beats and on music events.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"

class WhiteScreenEffect : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "WhiteScreenEffect"; }

  static constexpr float kBeatThreshold = 0.8f;
  static constexpr float kBeatAlpha = 0.05f;
  static constexpr float kFadeIn = 0.01f;
  static constexpr float kFadeOut = 0.1f;

  static engine::Handle<WhiteScreenEffect> instance;
  engine::Handle<engine::SpriteBase> _sprite;

  static void WhiteScreen(float alpha);
  static void WhiteScreen_restore();

  void OnBeat(float value);
  void Start() override;
  void OnDisable() override;
};
