#pragma once
// A "hold" banner placed in a level: shown until the runner touches it, shown again
// after a restart from a point before it, hidden throughout in hard mode.
#include "gameplay/hints/HintBase.h"

class HoldHintObject : public HintBase {
 public:
  const char* TypeName() const override { return "HoldHintObject"; }

 protected:
  void Setup() override;
  void Touched() override;
};
