#pragma once
// The one hand-off from other threads to the main thread: a queue of actions drained
// once per frame under the game's only lock. It also hosts the long-lived routines of
// static controllers and relays focus changes and its own destruction.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Tarnwick {

class MainThreadHelper : public SingletonBehaviour<MainThreadHelper> {
 public:
  static engine::Event<bool> Focused;
  static engine::Event<> Quit;
  static std::string DeviceId;
  static std::string BundleId;

  static MainThreadHelper* Instance() { return MInstance(); }
  // Records the data path, version and product name, and the calling thread as the main one.
  static void Init();
  // Any thread: queues action for the next drain; dropped when there is no live helper.
  static void Run(std::function<void()> action);
  static engine::RoutineHandle StartRoutineFromMainThread(engine::Routine routine);
  static void StopRoutineFromMainThread(const engine::RoutineHandle& handle);
  static bool IsMobilePlatform();
  static bool IsRunning() { return isRunning_; }
  static bool IsMainThread();

  const std::string& ProductName() const { return _productName; }
  const std::string& Version() const { return _version; }
  const std::string& PersistentDataPath() const { return _persistentDataPath; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // The device id as the helper keeps it: dashes removed, at most 24 characters, lower case.
  static std::string MakeUdid(const std::string& deviceId);

 private:
  void Drain();

  std::vector<std::function<void()>> _mainThreadActions;
  std::atomic<size_t> pending_{0};
  std::string _persistentDataPath, _version, _productName;

  static std::recursive_mutex Mutex;
  // The helper that accepts actions, set and cleared under Mutex so workers never see a dead one.
  static MainThreadHelper* accepting_;
  static std::atomic<std::thread::id> _mainThreadId;
  static bool isRunning_;
};

}  // namespace Tarnwick
