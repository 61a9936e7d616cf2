/*
 * Turns a position from 0 to 1 into a colour by interpolating two separate key lists, one for RGB
 * and one for alpha, so their key times need not match. The setters clamp and sort the keys, and
 * Sample relies on that order when it walks to the segment around t.
 */
#include "engine/fx/Gradient.h"

#include <algorithm>

namespace engine::fx {

Gradient::Gradient() : colorKeys_{{Color::white(), 0}, {Color::white(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetColorKeys(std::move(colorKeys));
  SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
  for (auto& k : keys) k.time = Mathf::Clamp01(k.time);
  // The stable sort keeps keys with equal times in the caller's order. Two keys at 0.5 therefore
  // make a hard step: t = 0.5 gives the first, anything just above it starts from the second.
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
  for (auto& k : keys) k.time = Mathf::Clamp01(k.time);
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  alphaKeys_ = std::move(keys);
}

namespace {
// Finds the segment around t and interpolates with lerp(a, b, f).
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Fixed holds the earlier key's value until the later key's time is reached.
    if (mode == GradientMode::Fixed) return t < b.time ? get(a) : get(b);
    float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.1 / 0.4 = 0.25.
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
  };
  // With no colour keys the result is white, and with no alpha keys it is opaque.
  Rgb rgb = Sample(colorKeys_, t, mode, Rgb{1, 1, 1}, [](const GradientColorKey& k) {
    return Rgb{k.color.r, k.color.g, k.color.b};
  });
  float alpha = Sample(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine::fx
