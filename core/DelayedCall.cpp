#include "core/DelayedCall.h"

#include "engine/GameObject.h"

engine::Handle<DelayedCall> DelayedCall::_instance;

DelayedCall* DelayedCall::Instance() {
  if (DelayedCall* live = _instance.Get()) return live;
  engine::GameObject* host = engine::GameObject::Create("DelayedCall");
  engine::DontDestroyOnLoad(host);
  DelayedCall* created = host->AddComponent<DelayedCall>();
  _instance = created;
  return created;
}

engine::RoutineHandle DelayedCall::Run(float delay, std::function<void()> action) {
  return Instance()->StartRoutine(Wait(delay, std::move(action)));
}

void DelayedCall::Stop(const engine::RoutineHandle& handle) {
  if (!handle) return;
  engine::Routines::Stop(handle);
}

void DelayedCall::StopAll() {
  if (DelayedCall* host = _instance.Get()) host->StopAllRoutines();
}

engine::Routine DelayedCall::Wait(float delay, std::function<void()> action) {
  if (delay > 0) {
    co_await engine::WaitSeconds(delay);
  } else {
    // A scaled wait of nothing could end in this very frame's routine pass.
    co_await engine::NextFrame{};
  }
  // A throw ends this routine only; the routine runner logs it.
  if (action) action();
}
