/*
 * Borrows hearts from the recycler, records them in the caller's list and spreads them across a
 * container. The list is the only record of what was borrowed, so a caller adds through Take,
 * calls Arrange once the row is complete, and returns the hearts through ReleaseAll.
 */
#include "screens/customization/LivesRow.h"

#include <algorithm>

#include "core/Extensions/ObjectExtensions.h"
#include "ui/core/Recycler.h"

namespace LivesRow {

void Arrange(engine::GameObject* container, float width,
             const std::vector<engine::Handle<LivesIndicator>>& list) {
  if (!container) return;
  std::vector<float> widths;
  float all = 0;
  for (const auto& h : list) {
    LivesIndicator* heart = h.Get();
    // Measured at unit scale, so a row laid out again does not shrink its own hearts.
    if (heart) heart->SetScale({1, 1, 1});
    // A heart that is gone counts as zero width but keeps its place in the spacing.
    const float w = heart ? heart->Size().x : 0;
    widths.push_back(w);
    all += w;
  }
  const int n = static_cast<int>(list.size());
  // Three hearts of width 1 give 3 + 4 * 0.075 = 3.3; with a width of 2.7 the container scales to
  // about 0.82.
  float total = all + static_cast<float>(n + 1) * kSpacing * 0.5f;
  const float scale = total > 0 ? std::clamp(width / total, 0.0f, 1.0f) : 1.0f;
  container->transform()->SetLocalScale({scale, scale, scale});
  for (int i = 0; i < n; ++i) {
    LivesIndicator* heart = list[static_cast<size_t>(i)].Get();
    const float w = widths[static_cast<size_t>(i)];
    total -= w + kSpacing;
    // In that example total falls to 2.15, 1.0 and -0.15, which puts the hearts at -1.15, 0 and
    // 1.15.
    if (heart) heart->SetLocalPosition({(all - w) * 0.5f - total, 0, -0.01f * static_cast<float>(i)});
  }
}

LivesIndicator* Take(engine::GameObject* container, int layer, LivesStatus status,
                     std::vector<engine::Handle<LivesIndicator>>& list) {
  LivesIndicator* heart = Tarnwick::UI::Recycler::Get<LivesIndicator>();
  // The list is left untouched when the pool gives nothing.
  if (!heart) return nullptr;
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(heart->gameObject(), layer);
  if (container) heart->transform()->SetParent(container->transform(), false);
  heart->gameObject()->SetActive(true);
  heart->ChangeStatus(status);
  list.emplace_back(heart);
  return heart;
}

void ReleaseAll(std::vector<engine::Handle<LivesIndicator>>& list) {
  for (auto& h : list)
    if (LivesIndicator* heart = h.Get()) Tarnwick::UI::Recycler::Release(heart);
  list.clear();
}

}  // namespace LivesRow
