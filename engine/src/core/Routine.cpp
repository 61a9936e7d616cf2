/*
 * Runs coroutines as routines that wait across frames. Start runs a routine to its first wait;
 * awaiters record through SetWait what gCurrent is waiting for, and the frame and physics passes
 * test that and resume the innermost frame. Awaiting another Routine moves the leaf down to it,
 * and its final awaiter moves the leaf back up. Finish ends a routine by destroying its outermost
 * frame, but puts that off while the routine is the one running.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <vector>

#include "World.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

struct RoutineState {
  // Owned by this state and destroyed by Finish; null once that has happened.
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost routine frame waiting
  Handle<Behaviour> host;
  // Tells a routine started without a host from one whose host is gone, as the handle reads null
  // in both cases.
  bool hasHost = false;
  WaitKind kind = WaitKind::None;
  // A point in time, not a duration, on the clock that belongs to kind.
  double until = 0;
  int64_t frame = 0;
  std::function<bool()> pred;
  bool done = false;
};

namespace {
std::vector<std::shared_ptr<RoutineState>>& All() {
  static std::vector<std::shared_ptr<RoutineState>> all;
  return all;
}
RoutineState* gCurrent = nullptr;  // the routine being resumed

void Finish(RoutineState& s) {
  s.done = true;
  // A routine that stops itself (or its host) is torn down once it has suspended.
  if (gCurrent == &s) return;
  if (s.root) {
    // Destroying the outermost frame destroys every nested routine it awaits.
    auto r = s.root;
    // Cleared before destroy, since destructors in the frame may stop this routine again and must
    // then find nothing left to destroy.
    s.root = nullptr;
    r.destroy();
  }
}

void Resume(const std::shared_ptr<RoutineState>& sp) {
  RoutineState& s = *sp;
  if (s.done) return;
  // Resumes nest when a routine starts another one; putting prev back lets the outer routine
  // record its own next wait.
  RoutineState* prev = gCurrent;
  gCurrent = &s;
  s.kind = WaitKind::None;
  auto leaf = s.leaf;
  leaf.resume();
  gCurrent = prev;
  // gCurrent must be restored by now, or Finish would return early. done is set here if the
  // routine was stopped while it ran.
  if (s.root && (s.done || s.root.done())) Finish(s);
}

bool Due(const RoutineState& s, bool physicsPass) {
  switch (s.kind) {
    case WaitKind::None:
      return !physicsPass;
    case WaitKind::Seconds:
      // WaitSeconds of 2 awaited at time 10 stores 12, so the first frame pass at 12 or later
      // resumes it.
      return !physicsPass && Time::time() >= s.until;
    case WaitKind::RealSeconds:
      return !physicsPass && Time::realtimeSinceStartup() >= s.until;
    case WaitKind::NextFrame:
      // A wait begun in frame 7 isn't due in another pass of frame 7, but from frame 8 on.
      return !physicsPass && Time::frameCount() > s.frame;
    case WaitKind::EndOfPhysicsStep:
      return physicsPass;
    case WaitKind::Until:
      return !physicsPass && s.pred && s.pred();
  }
  return false;
}

void RunPass(bool physicsPass) {
  auto snapshot = All();  // routines started during the pass wait for the next one
  for (auto& sp : snapshot) {
    if (sp->done) continue;
    if (sp->hasHost && !sp->host) {
      Finish(*sp);
      continue;
    }
    bool due = false;
    try {
      due = Due(*sp, physicsPass);
    } catch (const std::exception& e) {
      Log::Exception(Str("Routine wait condition threw: ", e.what()));
      Finish(*sp);
      continue;
    }
    if (due) Resume(sp);
  }
  // Finish leaves the entry in the list, so finished routines are dropped here, after the walk.
  std::erase_if(All(), [](auto& sp) { return sp->done; });
}
}  // namespace

namespace detail {
void SetWait(std::coroutine_handle<> leaf, WaitKind kind, double until, std::function<bool()> pred) {
  RoutineState* s = gCurrent;
  // An await outside Resume has no routine state to write to.
  if (!s) return;
  s->leaf = leaf;
  s->kind = kind;
  s->until = until;
  s->pred = std::move(pred);
  s->frame = Time::frameCount();
}
}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine passes control straight to the one awaiting it. The outermost has no
  // continuation, so the no-op handle returns control to Resume.
  auto cont = h.promise().continuation;
  if (cont) {
    if (gCurrent) gCurrent->leaf = cont;
    return cont;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown to reach its type. The exception is logged and goes no further, so an awaiting
    // routine isn't told of it.
    throw;
  } catch (const std::exception& e) {
    Log::Exception(Str("Routine threw: ", e.what()));
  } catch (...) {
    Log::Exception("Routine threw");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
  h_.promise().continuation = caller;
  if (gCurrent) gCurrent->leaf = h_;
  // Returning the handle starts the nested routine at once, within the same Resume.
  return h_;
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
  detail::SetWait(h, WaitKind::Seconds, Time::time() + seconds, nullptr);
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) const {
  detail::SetWait(h, WaitKind::RealSeconds, Time::realtimeSinceStartup() + seconds, nullptr);
}
void NextFrame::await_suspend(std::coroutine_handle<> h) const {
  detail::SetWait(h, WaitKind::NextFrame, 0, nullptr);
}
void EndOfPhysicsStep::await_suspend(std::coroutine_handle<> h) const {
  detail::SetWait(h, WaitKind::EndOfPhysicsStep, 0, nullptr);
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
  detail::SetWait(h, WaitKind::Until, 0, predicate);
}
void AsyncAwaiter::await_suspend(std::coroutine_handle<> h) const {
  auto state = op.state();
  // The lambda holds its own copy of the state pointer. The routine goes on in the first frame
  // pass that sees isDone, not inside Complete.
  detail::SetWait(h, WaitKind::Until, 0, [state] { return state->isDone; });
}

RoutineHandle Routines::Start(Behaviour* host, Routine routine) {
  if (!routine.valid()) return {};
  if (host && !host->isActiveAndEnabled()) {
    Log::Error(Str("Routine couldn't be started because the game object '", host->name(), "' is inactive!"));
    return {};
  }
  auto sp = std::make_shared<RoutineState>();
  sp->root = routine.Release();
  sp->root.promise().state = sp.get();
  sp->leaf = sp->root;
  sp->host = Handle<Behaviour>(host);
  sp->hasHost = host != nullptr;
  // Listed before its first run, so that StopAll called from within the routine can find it.
  All().push_back(sp);
  Resume(sp);  // runs up to its first wait
  RoutineHandle h{sp};
  // A routine that ended without waiting leaves the list now instead of at the next pass.
  if (sp->done) std::erase(All(), sp);
  return h;
}

void Routines::Stop(const RoutineHandle& handle) {
  // The handle doesn't keep the state alive, so stopping a routine that is long gone does nothing.
  if (auto sp = handle.state.lock()) Finish(*sp);
}

void Routines::StopAll(const Behaviour* host) {
  for (auto& sp : All())
    if (sp->hasHost && !sp->done && sp->host.Get() == host) Finish(*sp);
  // Also catch routines whose host handle already reads null (host being destroyed).
  if (host)
    for (auto& sp : All())
      if (sp->hasHost && !sp->done && !sp->host) Finish(*sp);
}

bool Routines::IsRunning(const RoutineHandle& handle) {
  auto sp = handle.state.lock();
  return sp && !sp->done;
}

int Routines::Count() {
  int n = 0;
  for (auto& sp : All()) n += !sp->done;
  return n;
}

void Routines::RunFramePass() {
  RunPass(false);
}
void Routines::RunPhysicsStepPass() {
  RunPass(true);
}

void Routines::Shutdown() {
  // Taken out of the list first, so code run by frame destructors finds it empty.
  auto all = std::move(All());
  All().clear();
  for (auto& sp : all) Finish(*sp);
}

}  // namespace engine
