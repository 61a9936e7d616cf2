/*
 * Two flags steer the countdown: Update takes time off only while it is running, and a kill blocks
 * resuming until ResetTimer clears it.
 */
#include "screens/hardmode/HardModeCountdownRing.h"

#include <cmath>
#include <string>

#include "engine/Template.h"
#include "engine/Time.h"

void RegisterHardModeCountdownRing() {
  engine::ComponentRegistry::Register<HardModeCountdownRing>(
      "HardModeCountdownRing", [](engine::FieldTable<HardModeCountdownRing>& t) {
        t.Field("_beads", &HardModeCountdownRing::_beads)
            .Field("_secondsText", &HardModeCountdownRing::_secondsText);
      });
}

void HardModeCountdownRing::ResetTimer() {
  _remaining = kDuration;
  _running = false;
  _killed = false;
  Draw();
}

void HardModeCountdownRing::StartNewTimer() {
  ResetTimer();
  _running = true;
}

void HardModeCountdownRing::StartTimer() {
  // At zero, a resume would make the next Update raise TimerCompleted again.
  if (_killed || _remaining <= 0) return;
  _running = true;
}

void HardModeCountdownRing::KillTimer() {
  _running = false;
  _killed = true;
}

void HardModeCountdownRing::Update() {
  if (!_running) return;
  _remaining -= engine::Time::deltaTime();
  if (_remaining <= 0) {
    _remaining = 0;
    // Cleared before the event, so a listener may start a new countdown from inside it.
    _running = false;
    Draw();
    TimerCompleted.Raise();
    return;
  }
  Draw();
}

void HardModeCountdownRing::Draw() {
  // A bead stays lit while its share of the time is still left.
  const size_t n = _beads.size();
  // The last bead goes out first: with 5 beads and 4 seconds left, beads 0 and 1 are lit, while
  // bead 2 needs more than 10 * 2 / 5 = 4.
  for (size_t i = 0; i < n; ++i) {
    if (engine::GameObject* bead = _beads[i].Get())
      bead->SetActive(_remaining > kDuration * static_cast<float>(i) / static_cast<float>(n));
  }
  // Rounded up, so 9.2 shows 10 and 0 appears only at the end.
  if (Tarnwick::UI::Text* t = _secondsText.Get())
    t->SetValue(std::to_string(static_cast<int>(std::ceil(_remaining))));
}
