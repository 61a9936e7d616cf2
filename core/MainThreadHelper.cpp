/*
 * Carries actions from other threads to the main thread and hosts routines for static callers. Run
 * appends to the queue of the helper in accepting_, and Update drains that queue on each frame.
 * Awake opens the helper for actions, and quitting or destruction closes it, all under Mutex. Init
 * must be called on the main thread, because it records the calling thread as such.
 */
#include "core/MainThreadHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "engine/Platform.h"

namespace Tarnwick {

engine::Event<bool> MainThreadHelper::Focused{"MainThreadHelper.Focused"};
engine::Event<> MainThreadHelper::Quit{"MainThreadHelper.Quit"};
std::string MainThreadHelper::DeviceId;
std::string MainThreadHelper::BundleId;
std::recursive_mutex MainThreadHelper::Mutex;
MainThreadHelper* MainThreadHelper::accepting_ = nullptr;
std::atomic<std::thread::id> MainThreadHelper::_mainThreadId{};
bool MainThreadHelper::isRunning_ = false;

// "AB-12-cd" becomes "ab12cd", and a 36-character id with four dashes is cut from 32 characters to
// 24. The cast to unsigned char is needed because tolower is undefined for negative values.
std::string MainThreadHelper::MakeUdid(const std::string& deviceId) {
  std::string s;
  for (char c : deviceId)
    if (c != '-') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s.size() > 24) s.resize(24);
  return s;
}

void MainThreadHelper::Awake() {
  isRunning_ = true;
  DeviceId = MakeUdid(engine::Platform::DeviceUniqueIdentifier());
  BundleId = engine::Application::identifier();
  std::lock_guard lock(Mutex);
  accepting_ = this;
}

void MainThreadHelper::Init() {
  MainThreadHelper* h = Instance();
  if (!h) return;
  h->_persistentDataPath = engine::Application::persistentDataPath();
  h->_version = engine::Application::version();
  h->_productName = engine::Application::productName();
  _mainThreadId = std::this_thread::get_id();
}

bool MainThreadHelper::IsMainThread() {
  // Before Init the stored id is the default one, which matches no running thread, so the answer
  // is false everywhere.
  return std::this_thread::get_id() == _mainThreadId.load();
}

void MainThreadHelper::Run(std::function<void()> action) {
  std::lock_guard lock(Mutex);
  MainThreadHelper* h = accepting_;
  if (!h) return;  // never creates the helper
  h->_mainThreadActions.push_back(std::move(action));
  h->pending_.store(h->_mainThreadActions.size());
}

void MainThreadHelper::Update() {
  Drain();
}

void MainThreadHelper::Drain() {
  // Skips the lock on idle frames. An action queued just after this check waits for the next
  // frame.
  if (pending_.load() == 0) return;
  std::lock_guard lock(Mutex);
  // Runs until the queue is empty, so actions queued by an action run in the same drain; one that
  // always queues itself again would never let it end. The recursive mutex allows that nested Run,
  // while other threads wait in Run until the drain is over.
  while (!_mainThreadActions.empty()) {
    // Taken off the queue first, so one that throws cannot block those behind it.
    std::function<void()> action = std::move(_mainThreadActions.front());
    _mainThreadActions.erase(_mainThreadActions.begin());
    pending_.store(_mainThreadActions.size());
    try {
      // An empty function is skipped, since calling it would throw.
      if (action) action();
    } catch (const std::exception& e) {
      engine::Log::Exception(engine::Str("[MainThreadHelper] queued action threw: ", e.what()));
    } catch (...) {
      engine::Log::Exception("[MainThreadHelper] queued action threw");
    }
  }
}

engine::RoutineHandle MainThreadHelper::StartRoutineFromMainThread(engine::Routine routine) {
  MainThreadHelper* h = Instance();
  if (!h) return {};
  return h->StartRoutine(std::move(routine));
}

void MainThreadHelper::StopRoutineFromMainThread(const engine::RoutineHandle& handle) {
  if (MainThreadHelper* h = Instance()) h->StopRoutine(handle);
}

bool MainThreadHelper::IsMobilePlatform() {
  auto p = engine::Application::platform();
  return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

void MainThreadHelper::OnApplicationFocus(bool focused) {
  Focused(focused);
}

void MainThreadHelper::OnApplicationQuit() {
  SingletonBehaviour<MainThreadHelper>::OnApplicationQuit();
  // From here on Instance() yields none, so Run drops everything.
  std::lock_guard lock(Mutex);
  if (accepting_ == this) accepting_ = nullptr;
}

void MainThreadHelper::OnDestroy() {
  {
    std::lock_guard lock(Mutex);
    if (accepting_ == this) accepting_ = nullptr;
  }
  // Raised after the lock is released, so a listener that waits for a worker cannot deadlock with
  // that worker's Run.
  Quit();
}

}  // namespace Tarnwick
