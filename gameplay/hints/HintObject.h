#pragma once
// A tap or hold hint placed in a level: it animates until the runner reaches it and
// comes back after a restart from a point before it. Hidden throughout in hard mode.
#include <vector>

#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "gameplay/hints/AnimationType.h"
#include "gameplay/hints/HintBase.h"

class HintObject : public HintBase {
 public:
  const char* TypeName() const override { return "HintObject"; }

  std::vector<engine::Handle<engine::SpriteBase>> _lines;
  engine::Handle<engine::SpriteBase> _hand;
  AnimationType _type = AnimationType::Tap;
  engine::Sequence _sequence;
  float _handRelativePosition = 0;

  // Seconds of one loop of the hand's tap, before the line marks light.
  static constexpr float kHandStepsDuration = 0.15f + 0.07f + 0.07f + 0.15f;
  static constexpr float kLineFade = 0.1f;

  void Awake() override;
  void OnDestroy() override;

 protected:
  void Setup() override;
  void Touched() override;

 private:
  void Hide();
};
