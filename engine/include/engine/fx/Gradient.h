#pragma once
// A colour gradient: colour keys and alpha keys on 0..1, evaluated separately and
// combined. With no keys of a kind the gradient is white (colour) or opaque (alpha).
#include <vector>

#include "engine/Math.h"

namespace engine::fx {

struct GradientColorKey {
  Color color = Color::white();
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode {
  Blend,  // linear between neighbouring keys
  Fixed,  // each key holds until the next one
};

class Gradient {
 public:
  // Opaque white: one key of each kind at 0 and at 1.
  Gradient();

  // Keys are kept sorted by time; times are clamped to 0..1.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  void SetColorKeys(std::vector<GradientColorKey> keys);
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  GradientMode mode = GradientMode::Blend;

  // t is clamped to 0..1; before the first key the first key's value holds, after the last the last's.
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine::fx
