#pragma once
#include <vector>

#include "engine/Math.h"

namespace Tarnwick::UI {

struct GradientColorKey {
  engine::Color color{1, 1, 1, 1};
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

// A colour gradient of colour keys and alpha keys, blended linearly between keys and
// held flat beyond the first and last. A new gradient is opaque white.
class Gradient {
 public:
  Gradient();

  // Sorted by time; an empty list reads as the default white (or opaque) key.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  void SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys);

  engine::Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Tarnwick::UI
