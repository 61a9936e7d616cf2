#pragma once
// One music-timed event: at a position of the soundtrack, in samples, a list of
// actions is sent to the level's event system.
#include <vector>

#include "engine/Math.h"
#include "gameplay/music/Actions.h"

class Events {
 public:
  // Music position in samples of the soundtrack (not seconds).
  float position = 0.0f;
  engine::Color markerColor;
  std::vector<Actions> actions;

  engine::Color MarkerColor() const { return markerColor; }
  // The marker is always opaque.
  void SetMarkerColor(engine::Color value) { markerColor = engine::Color(value.r, value.g, value.b, 1.0f); }
};
