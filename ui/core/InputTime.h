#pragma once
// A frame delta that ignores the game's time scale (mouse samples carry it).

namespace Tarnwick::UI {

class InputTime {
 public:
  InputTime();
  void Update();
  float DeltaTime() const { return deltaTime_; }

 private:
  float _lastRealTime;
  float deltaTime_;
};

}  // namespace Tarnwick::UI
