#pragma once
// The pooled pointing hand of the guided moments: taps up and down on the spot it was
// put at until it goes back to the pool.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class HandAnimation : public Tarnwick::UI::Element, public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "HandAnimation"; }

  engine::Handle<engine::SpriteBase> _sprite;
  engine::Sequence _animation;
  engine::Vector3 _startScale{1, 1, 1};

  void Awake() override;
  void OnDestroy() override;

  // Replaces any running loop with a new one around the hand's current local y.
  void Play();
  // The endless tap loop, paused.
  engine::Sequence CreateAnimation();
  void OnReleased() override;
};
