/*
 * Plays child tweens and callbacks along one timeline. Items are added before playback; Advance
 * then cuts a move over total time into loops, maps each piece through the loop type and the ease,
 * and gives it to RenderRange, which splits it at item edges and calls RenderAt for each stop.
 * fresh_ lasts between calls and marks that the next render must also take in its starting point.
 * A callback may kill the sequence midway, hence the repeated checks of killed.
 */
#include "SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::detail {
namespace {
constexpr double kEpsilon = 1e-9;
constexpr int kMaxPasses = 16;
}  // namespace

bool SequenceCore::CanAdd(const char* what) const {
  const char* why = nullptr;
  if (killed) {
    why = "it was killed";
  } else if (inSequence) {
    why = "it is inside another sequence";
  } else if (startFired || elapsedDelay > 0) {
    why = "it has started";
  }
  if (why == nullptr) return true;
  Log::Warning(Str("[Tweens] Can't add ", what, " to a sequence: ", why));
  return false;
}

bool SequenceCore::Add(double time, const std::shared_ptr<TweenCore>& tween) {
  if (!CanAdd("a tween")) return false;
  const char* why = nullptr;
  if (!tween) {
    why = "empty tween";
  } else if (tween->killed) {
    why = "the tween was killed";
  } else if (tween->inSequence) {
    why = "the tween is already in a sequence";
  } else if (tween->startFired || tween->dirty || tween->elapsedDelay > 0) {
    why = "the tween has started";
  } else {
    // The walk begins with this sequence itself. The parent link is weak because the parent's item
    // already owns the child.
    for (auto up = shared_from_this(); up; up = up->parent.lock()) {
      if (up == tween) why = "a sequence can't contain itself";
    }
  }
  if (why != nullptr) {
    Log::Warning(Str("[Tweens] Can't add a tween to a sequence: ", why));
    return false;
  }
  if (tween->loops < 0) {
    // An endless child would make the sequence endless before reaching anything after it.
    Log::Warning("[Tweens] An endless tween inside a sequence plays once");
    tween->loops = 1;
  }
  time = std::max(0.0, time);
  tween->inSequence = true;
  tween->parent = weak_from_this();
  tween->playing = true;
  Item item;
  item.start = time;
  // Taken after the loops correction above, so an endless child counts as one play.
  item.span = tween->delay + tween->TotalDuration();
  item.tween = tween;
  items_.push_back(std::move(item));
  lastStart_ = time;
  duration_ = std::max(duration_, time + items_.back().span);
  return true;
}

bool SequenceCore::AddCallback(double time, TweenCallback callback) {
  if (!CanAdd("a callback")) return false;
  time = std::max(0.0, time);
  Item item;
  item.start = time;
  item.callback = std::move(callback);
  items_.push_back(std::move(item));
  lastStart_ = time;
  duration_ = std::max(duration_, time);
  return true;
}

bool SequenceCore::AddInterval(double seconds) {
  if (!CanAdd("an interval")) return false;
  // No item is stored: an interval just moves End(), where the next Append goes.
  if (seconds > 0) duration_ += seconds;
  return true;
}

double SequenceCore::EaseTime(double t) const {
  if (ease == Ease::Linear || duration_ <= 0) return t;
  // Evaluate works on the fraction of the loop, and curves that overshoot can give a time outside
  // 0..duration_.
  return duration_ * Evaluate(ease, static_cast<float>(t / duration_));
}

void SequenceCore::Advance(double from, double to) {
  double d = duration_;
  if (d <= 0) {
    // Without length there is nothing to divide by: the items at 0 run once, until fresh_ is set
    // again.
    RenderRange(0, 0, fresh_);
    fresh_ = false;
    return;
  }
  if (to < from) {
    // Going back: replay from the start so every child sees its values in order.
    RewindChildren();
    fresh_ = true;
    from = 0;
  }
  // A position on a loop boundary belongs to the loop it ends.
  double loop = from > 0 ? std::ceil(from / d - kEpsilon) - 1 : 0;
  double p = from;
  // Bounded: past the skip below a step renders at most a few loops, and at absurd
  // positions (where loop * d stops moving) it must still end.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    double loopStart = loop * d;
    double segmentEnd = std::min(to, loopStart + d);
    double a = p - loopStart;
    double b = segmentEnd - loopStart;
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) {
      // Odd yoyo loops run backwards: with d = 1, total time 1 to 1.25 becomes a = 1, b = 0.75.
      a = d - a;
      b = d - b;
    }
    RenderRange(EaseTime(a), EaseTime(b), fresh_);
    fresh_ = false;
    if (killed || segmentEnd >= to) return;
    loop += 1;
    // A huge step over tiny loops replays only the last ones (keeping the direction of play).
    double last = std::ceil(to / d - kEpsilon) - 1;
    // An even jump keeps the yoyo parity: with d = 1 and to = 100, loop 1 becomes 99, the last
    // one.
    if (last - loop > 2) loop += 2 * std::floor((last - loop) / 2);
    p = loop * d;
    if (loopType == LoopType::Restart) {
      RewindChildren();
      fresh_ = true;
    }
  }
}

void SequenceCore::RenderRange(double a, double b, bool fresh) {
  if (a == b && !fresh) return;
  bool forward = b >= a;
  std::vector<double> marks;
  auto consider = [&](double x) {
    if (forward ? (x > a && x < b) : (x < a && x > b)) marks.push_back(x);
  };
  // Stop at every start and end inside the range, so callbacks and children run in time order.
  for (const Item& item : items_) {
    consider(item.start);
    if (item.tween) {
      consider(item.start + item.tween->delay);
      consider(item.start + item.span);
    }
  }
  marks.push_back(b);
  if (forward) {
    std::sort(marks.begin(), marks.end());
  } else {
    std::sort(marks.begin(), marks.end(), std::greater<>());
  }
  marks.erase(std::unique(marks.begin(), marks.end()), marks.end());

  double previous = a;
  bool previousIncluded = false;
  // The marks leave out a itself, so without this step a callback at time 0 would not run on the
  // first render.
  if (fresh && forward) {
    RenderAt(a, a, true, true);
    if (killed) return;
    if (b == a) return;
  }
  for (double x : marks) {
    RenderAt(x, previous, previousIncluded, forward);
    if (killed) return;
    previous = x;
  }
}

void SequenceCore::RenderAt(double x, double previous, bool previousIncluded, bool forward) {
  auto visit = [&](Item& item) {
    if (!item.tween) {
      double t = item.start;
      // Half-open ranges run a callback once per pass even when it lies on a stop: forward takes
      // (previous, x], backward [x, previous).
      bool hit = forward ? ((t > previous || (previousIncluded && t == previous)) && t <= x)
                         : (t < previous && t >= x);
      if (hit) Invoke(item.callback);
      return;
    }
    TweenCore& child = *item.tween;
    if (child.killed) return;
    if (x < item.start) {
      // Moving backward past a child's start restores its initial state, unless its sequenceTime
      // says it is already rewound.
      if (!forward && child.sequenceTime != kRewound) child.Rewind();
      return;
    }
    double local = std::min(x - item.start, item.span);
    if (local == child.sequenceTime) return;
    child.GotoInSequence(local);
  };
  size_t n = items_.size();
  for (size_t k = 0; k < n && !killed; ++k) visit(items_[forward ? k : n - 1 - k]);
}

void SequenceCore::RewindChildren() {
  // Latest first, so where two children share a property the earlier one's start wins.
  for (size_t k = items_.size(); k-- > 0;) {
    if (items_[k].tween && !items_[k].tween->killed) items_[k].tween->Rewind();
  }
}

void SequenceCore::RewindValues() {
  RewindChildren();
  fresh_ = true;
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& fn) {
  for (size_t k = 0; k < items_.size(); ++k) {
    if (items_[k].tween) fn(*items_[k].tween);
  }
}

void SequenceCore::Release() {
  // Moved out first, so a call back into this sequence during the children's release finds no
  // items.
  std::vector<Item> items = std::move(items_);
  items_.clear();
  for (Item& item : items) {
    if (item.tween) item.tween->Release();
  }
  TweenCore::Release();
}

}  // namespace engine::detail
