#pragma once
// Stepwise routines on C++20 coroutines. A routine is started on a behaviour and
// stops with it (destroyed or deactivated) or by its handle. Inside, co_await:
//   WaitSeconds(s)      scaled time (frozen while timeScale is 0)
//   WaitRealSeconds(s)  real time
//   NextFrame{}         the next frame's routine pass
//   EndOfPhysicsStep{}  after the next physics step
//   WaitUntil(pred)     checked once a frame
//   an AsyncOperation   until it is done
//   another Routine     runs it to its end first
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/AsyncOperation.h"

namespace engine {

class Behaviour;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::coroutine_handle<> continuation;  // the routine awaiting this one
    RoutineState* state = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a nested step of the caller.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept;
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  Handle h_{};
};

struct RoutineHandle {
  std::weak_ptr<RoutineState> state;
  explicit operator bool() const { return !state.expired(); }
};

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfPhysicsStep, Until };

namespace detail {
// Records what the running routine waits for; the scheduler resumes it when due.
void SetWait(std::coroutine_handle<> leaf, WaitKind kind, double until, std::function<bool()> pred);
}  // namespace detail

struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
struct WaitRealSeconds {
  float seconds;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
struct EndOfPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// co_await on a pending request waits until it is done.
struct AsyncAwaiter {
  AsyncOperation op;
  bool await_ready() const noexcept { return op.isDone(); }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
inline AsyncAwaiter operator co_await(const AsyncOperation& op) {
  return AsyncAwaiter{op};
}

class Routines {
 public:
  // Starts a routine on host (null host: lives until stopped or the engine shuts down).
  // It runs at once up to its first wait.
  static RoutineHandle Start(Behaviour* host, Routine routine);
  static void Stop(const RoutineHandle& handle);
  static void StopAll(const Behaviour* host);
  static bool IsRunning(const RoutineHandle& handle);
  static int Count();

  // The frame loop's side.
  static void RunFramePass();
  static void RunPhysicsStepPass();
  static void Shutdown();
};

}  // namespace engine
