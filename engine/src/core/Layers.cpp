/*
 * Maps 32 layer indices to editable names through one shared table, and turns names into bit
 * masks.
 */
#include "engine/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Slots without a name hold empty strings, so without this check an empty name would match the
  // first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (Names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (auto& n : names) {
    int l = NameToLayer(n);
    // Unknown names add nothing; with the initial table, "Water" and "UI" give 16 | 32 = 48.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = name;
}

}  // namespace engine
