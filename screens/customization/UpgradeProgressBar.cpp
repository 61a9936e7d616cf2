#include "screens/customization/UpgradeProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Template.h"

void RegisterUpgradeProgressBar() {
  engine::ComponentRegistry::Register<UpgradeProgressBar>(
      "UpgradeProgressBar", [](engine::FieldTable<UpgradeProgressBar>& t) {
        t.Field("_progressbarSprite", &UpgradeProgressBar::_progressbarSprite)
            .Field("_backSprite", &UpgradeProgressBar::_backSprite)
            .Field("_cheksTransform", &UpgradeProgressBar::_cheksTransform);
      });
}

void UpgradeProgressBar::Awake() {
  if (_cheksTransform.empty()) return;
  // The bar's whole extent: a clipped bar's own bounds shrink with its progress, its
  // backing's never do.
  engine::Bounds bounds;
  if (engine::SlicedSprite* back = _backSprite.Get())
    bounds = back->bounds();
  else if (engine::ClippedSprite* bar = _progressbarSprite.Get())
    bounds = bar->bounds();
  else
    return;
  const float width = bounds.size().x;
  const float left = bounds.min().x;
  const float n = static_cast<float>(_cheksTransform.size());
  for (size_t i = 0; i < _cheksTransform.size(); ++i) {
    engine::Transform* check = _cheksTransform[i].Get();
    if (!check) continue;
    // In the world, so a bar scaled by its template still spaces its marks right.
    engine::Vector3 at = check->position();
    at.x = width / n * static_cast<float>(i + 1) + left;
    check->SetPosition(at);
  }
}

void UpgradeProgressBar::SetProgress(float progress) {
  if (engine::ClippedSprite* bar = _progressbarSprite.Get()) bar->SetClipTopRight({progress, 1});
}

void UpgradeProgressBar::AnimateProgress(float progress) {
  SetProgress(progress);
}
