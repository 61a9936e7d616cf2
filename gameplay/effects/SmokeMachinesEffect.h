#pragma once
// Smoke emitters placed ahead of the runner on loud beats and on the "Smoke" music
// event. Emitters are reused (only an idle one starts), offsets rotate through a queue,
// and a 0.5 s gate keeps smokes apart.
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"

class SmokeMachinesEffect : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "SmokeMachinesEffect"; }

  static constexpr float kBeatThreshold = 0.7f;
  static constexpr float kGateSeconds = 0.5f;

  static engine::Handle<SmokeMachinesEffect> instance;
  static float _delay;
  static std::deque<int> _queueOffsets;

  std::vector<engine::Handle<engine::fx::ParticleSystem>> particleSystems;
  int systemCount = 0;
  engine::Handle<engine::Transform> playerTransform;

  static void StartSmokeMachine();

  void OnBeat(float value);
  void Start() override;
  void Update() override;
  void OnDisable() override;
};
