#pragma once
#include <cstdint>

namespace engine::gfx {
// Ids of renderer resources count down from -1, so they never meet the (positive) ids of
// scene objects.
int64_t NextInstanceId();
}  // namespace engine::gfx
