#pragma once
// The timeline behind Sequence. Internal to the engine.
#include <memory>
#include <vector>

#include "TweenCore.h"

namespace engine::detail {

class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Each returns false (and logs why) when the item cannot be added.
  bool Add(double time, const std::shared_ptr<TweenCore>& tween);
  bool AddCallback(double time, TweenCallback callback);
  bool AddInterval(double seconds);

  // Where Append and Join place their item.
  double End() const { return duration_; }
  double LastStart() const { return lastStart_; }

  double LoopDuration() const override { return duration_; }
  void Startup() override {}
  void Advance(double from, double to) override;
  void RewindValues() override;
  void ForEachChild(const std::function<void(TweenCore&)>& fn) override;
  bool IsSequence() const override { return true; }
  void Release() override;

 private:
  struct Item {
    double start = 0;
    double span = 0;                   // delay plus every loop of the child
    std::shared_ptr<TweenCore> tween;  // null for a callback
    TweenCallback callback;
  };

  bool CanAdd(const char* what) const;
  // Renders one loop's stretch from a to b (sequence seconds, eased); fresh also takes
  // in what sits exactly at a.
  void RenderRange(double a, double b, bool fresh);
  // Brings every child to x and runs the callbacks passed since `previous`.
  void RenderAt(double x, double previous, bool previousIncluded, bool forward);
  void RewindChildren();
  double EaseTime(double t) const;

  std::vector<Item> items_;
  double duration_ = 0;
  double lastStart_ = 0;
  bool fresh_ = true;  // nothing rendered since the start (or the last restart loop)
};

}  // namespace engine::detail
