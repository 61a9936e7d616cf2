#pragma once
// A small bar with its check marks spread evenly along it, the last at its right end. The
// upgrade popup carries one; nothing in the game fills it, so it shows what its template
// sets.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SlicedSprite.h"

class UpgradeProgressBar final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "UpgradeProgressBar"; }

  engine::Handle<engine::ClippedSprite> _progressbarSprite;
  engine::Handle<engine::SlicedSprite> _backSprite;
  std::vector<engine::Handle<engine::Transform>> _cheksTransform;

  // Places the check marks: mark i of n at width / n * (i + 1) from the bar's left edge.
  void Awake() override;
  // Both show progress (0..1) at once: the bar is clipped at that share of its width.
  void SetProgress(float progress);
  void AnimateProgress(float progress);
};
