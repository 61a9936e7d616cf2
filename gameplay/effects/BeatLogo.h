#pragma once
// An object whose scale swells on loud beats and settles back on quiet ones.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class BeatLogo : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "BeatLogo"; }

  engine::Handle<engine::Transform> _transform;
  engine::Vector3 _startScale{1, 1, 1};

  void OnBeat(float value);
  void Start() override;
  void OnDisable() override;
};
