#pragma once
// The shared mark-up records carry no picture or colour keys of their own: the sprite of
// a QuadData and the gradient of a GradientData are linked to the record here. A link
// lives as long as its record; a record without one has no sprite and a default gradient.
#include <memory>

#include "engine/render/Sprite.h"
#include "text/component/Gradient.h"
#include "text/markup/GradientData.h"
#include "text/markup/QuadData.h"

namespace Tarnwick::UI {

class RecordLinks {
 public:
  static void SetSprite(const std::shared_ptr<QuadData>& quad, std::shared_ptr<engine::Sprite> sprite);
  static std::shared_ptr<engine::Sprite> GetSprite(const QuadData* quad);

  static void SetGradient(const std::shared_ptr<GradientData>& data, std::shared_ptr<Gradient> gradient);
  // Null when the record has no gradient linked.
  static std::shared_ptr<Gradient> GetGradient(const GradientData* data);
};

}  // namespace Tarnwick::UI
