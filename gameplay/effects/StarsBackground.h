#pragma once
// Twinkling and fading of a set of background stars.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"

class StarsBackground : public engine::Behaviour {
 public:
  ~StarsBackground() override;
  const char* TypeName() const override { return "StarsBackground"; }

  std::vector<engine::Handle<engine::Transform>> _stars;
  std::vector<engine::Handle<engine::SpriteBase>> _sprites;
  engine::Sequence _starsAnimation;

  // Each star in turn scales to 2 and back over 0.2 s; the round repeats forever.
  void PlayAnimation();
  void StopAnimation();
  void SetFade(float fade);
  engine::Sequence PlayFade(float fade, float time);
};
