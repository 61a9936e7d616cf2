#pragma once
// Two groups of beat lines, recoloured and played by music events and by the gravity
// reverser. The "up" message drives the down group and "down" the up group.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/fx/Animation.h"

class BeatLinesAnimation : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "BeatLinesAnimation"; }

  engine::Handle<engine::fx::Animation> downAnimation;
  engine::Handle<engine::fx::Animation> upAnimation;
  engine::Handle<engine::GameObject> up;
  engine::Handle<engine::GameObject> down;

  // The last one that started; reads as none once it is gone.
  static engine::Handle<BeatLinesAnimation> instance;

  static void Animate(const std::string& animationName, engine::Color color);
  // Colours the sprite of every direct child of obj (children without one are skipped).
  void ChangeColors(engine::GameObject* obj, engine::Color color);

  void Start() override { instance = this; }
};
