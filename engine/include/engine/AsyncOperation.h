#pragma once
// A request that completes on a later frame (scene and resource loads). Routines can
// co_await it; `completed` is raised once when it is done (at once for late subscribers).
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct AsyncState {
  bool isDone = false;
  float progress = 0;
  std::vector<std::function<void()>> onCompleted;
  void Complete();
};

class AsyncOperation {
 public:
  AsyncOperation() : state_(std::make_shared<AsyncState>()) {}
  explicit AsyncOperation(std::shared_ptr<AsyncState> s) : state_(std::move(s)) {}
  bool isDone() const { return state_->isDone; }
  float progress() const { return state_->progress; }
  // Runs f when done (now, if it already is).
  void OnCompleted(std::function<void()> f) const;
  const std::shared_ptr<AsyncState>& state() const { return state_; }

 private:
  std::shared_ptr<AsyncState> state_;
};

}  // namespace engine
