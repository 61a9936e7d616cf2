#pragma once
// A small progress aggregator: each progress runs 0 to 100; the view reads their mean.
#include <set>

namespace Tarnwick::UI {

class LoadingProgressView;

class LoadingProgress {
 public:
  float Step = 0;

  explicit LoadingProgress(LoadingProgressView* view = nullptr);
  float Value() const { return _value; }
  // Clamped to 0..100.
  void SetValue(float value);
  void Report() { SetValue(_value + Step); }

 private:
  float _value = 0;
};

class LoadingProgressView {
 public:
  void Add(LoadingProgress* progress) { _progresses.insert(progress); }
  // The mean of the added progresses, 0 when there are none.
  float Value() const;

 private:
  std::set<LoadingProgress*> _progresses;
};

}  // namespace Tarnwick::UI
