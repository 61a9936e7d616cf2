#pragma once
// A marker component of level templates; it does nothing.
#include "engine/Component.h"

class DrawTrace : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "DrawTrace"; }
};
