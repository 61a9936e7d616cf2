/*
 * Clamps each progress value to its range and averages the progresses added to a view.
 */
#include "ui/views/LoadingProgress.h"

#include "engine/Math.h"

namespace Tarnwick::UI {

LoadingProgress::LoadingProgress(LoadingProgressView* view) {
  if (view) view->Add(this);
}

void LoadingProgress::SetValue(float value) {
  _value = engine::Mathf::Clamp(value, 0.0f, 100.0f);
}

float LoadingProgressView::Value() const {
  if (_progresses.empty()) return 0;
  float sum = 0;
  for (const LoadingProgress* p : _progresses) sum += p->Value();
  // Progresses at 100, 50 and 0 read as 150 / 3 = 50.
  return sum / static_cast<float>(_progresses.size());
}

}  // namespace Tarnwick::UI
