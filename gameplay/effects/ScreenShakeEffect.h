#pragma once
// Plays the screen-shake clip of the camera it sits on.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/fx/Animation.h"

class ScreenShakeEffect : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "ScreenShakeEffect"; }
  static constexpr const char* kClip = "ScreenShake_01";

  static engine::Handle<ScreenShakeEffect> instance;
  engine::Handle<engine::fx::Animation> _anim;

  static void ScreenShake();
  void Start() override;
};
