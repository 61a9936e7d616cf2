/*
 * Blends colour and alpha separately, each along its own list of keys. The setters keep both lists
 * sorted and never empty, and Evaluate depends on this when it looks up the first and last key.
 */
#include "text/component/Gradient.h"

#include <algorithm>

namespace Tarnwick::UI {

Gradient::Gradient() {
  SetKeys({}, {});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  if (colorKeys.empty()) colorKeys = {{engine::Color::white(), 0}, {engine::Color::white(), 1}};
  // The sort is stable, so keys with equal times keep the order they were given in.
  std::stable_sort(colorKeys.begin(), colorKeys.end(),
                   [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  // Both lists are replaced: an empty alpha list here resets the alpha to opaque.
  SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys) {
  if (alphaKeys.empty()) alphaKeys = {{1, 0}, {1, 1}};
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                   [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
  alphaKeys_ = std::move(alphaKeys);
}

namespace {

// Index of the key at or before t and the blend towards the next one.
template <typename Key>
void Locate(const std::vector<Key>& keys, float t, size_t& index, float& blend) {
  index = 0;
  blend = 0;
  if (t <= keys.front().time) return;
  if (t >= keys.back().time) {
    index = keys.size() - 1;
    return;
  }
  // For keys at 0, 0.5 and 1, t = 0.75 gives index 1 and blend 0.5.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    if (t >= keys[i].time && t <= keys[i + 1].time) {
      index = i;
      float span = keys[i + 1].time - keys[i].time;
      blend = span > 0 ? (t - keys[i].time) / span : 0;
      return;
    }
  }
}

}  // namespace

engine::Color Gradient::Evaluate(float time) const {
  size_t ci = 0, ai = 0;
  float cb = 0, ab = 0;
  Locate(colorKeys_, time, ci, cb);
  Locate(alphaKeys_, time, ai, ab);
  engine::Color c = colorKeys_[ci].color;
  // At the last key the blend is 0, and this test keeps the key after it, which does not exist,
  // from being read.
  if (cb > 0) {
    const engine::Color& n = colorKeys_[ci + 1].color;
    c = {c.r + (n.r - c.r) * cb, c.g + (n.g - c.g) * cb, c.b + (n.b - c.b) * cb, 1};
  }
  float a = alphaKeys_[ai].alpha;
  if (ab > 0) a += (alphaKeys_[ai + 1].alpha - a) * ab;
  c.a = a;
  return c;
}

}  // namespace Tarnwick::UI
