#pragma once
// The game-over popup's 10-second ring: a circle of beads that go out one by one as the
// time runs down, with the seconds left in the middle. It counts game time while it runs
// and raises TimerCompleted once when it reaches zero.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "text/component/Text.h"

class HardModeCountdownRing final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "HardModeCountdownRing"; }
  static constexpr float kDuration = 10;

  std::vector<engine::Handle<engine::GameObject>> _beads;
  engine::Handle<Tarnwick::UI::Text> _secondsText;

  engine::Event<> TimerCompleted{"HardModeCountdownRing.TimerCompleted"};

  // Full ring, stopped.
  void ResetTimer();
  // A fresh countdown from the full duration.
  void StartNewTimer();
  // Goes on from where it was paused.
  void StartTimer();
  void PauseTimer() { _running = false; }
  // Stops it for good: no completion until the next ResetTimer.
  void KillTimer();

  bool IsRunning() const { return _running; }
  float Remaining() const { return _remaining; }

  void Update() override;

 private:
  void Draw();
  float _remaining = kDuration;
  bool _running = false;
  bool _killed = false;
};
