#pragma once
#include <memory>
#include <span>

#include "text/markup/ColorData.h"
#include "text/markup/GradientData.h"
#include "text/markup/QuadData.h"

namespace Tarnwick::UI {

// The named colours, gradients and sprites the mark-up may name: a view of the
// text configuration's lists. Null entries (missing assets) are skipped.
struct MarkupTables {
  std::span<const std::shared_ptr<ColorData>> Colors;
  std::span<const std::shared_ptr<GradientData>> Gradients;
  std::span<const std::shared_ptr<QuadData>> Quads;
};

}  // namespace Tarnwick::UI
