#pragma once
// Turns the engine's quit, pause and per-frame callbacks into events that static
// controllers can subscribe to without owning a component. The observer exists only
// from the first read of Instance(); subscribing to the static events does not make it.
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"

namespace Tarnwick {

class ApplicationObserver : public SingletonBehaviour<ApplicationObserver> {
 public:
  static engine::Event<> Quit;
  static engine::Event<float> FrameUpdate;
  static engine::Event<> HasInternet;
  engine::Event<bool> Paused{"ApplicationObserver.Paused"};

  static ApplicationObserver* Instance() { return MInstance(); }
  static void SetInstance(ApplicationObserver* value) { SetMInstance(value); }

  // Nothing in the game starts this check.
  static bool CheckInternetConnection();
  static int _countLoadFailure;

 protected:
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void Update() override;

 private:
  static void LoadTimeFailure();
  static void CheckInternetConnectionAfterLoadTime();
};

}  // namespace Tarnwick
