#pragma once
// The effect groups of the effect catalogue that the game names in code.
#include "core/Fx.h"

class EffectGroups {
 public:
  static inline const EffectGroup Coins{"Coins"};
};
