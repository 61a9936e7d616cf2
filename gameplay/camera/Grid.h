#pragma once
// Authoring aid: a cell grid with beat lines for laying out a level. It draws nothing in
// the running game; BeatLines gives the tools the beat positions it would draw.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Grid : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Grid"; }

  int X = 500;
  int Y = 10;
  float Distance = 2;
  float bpm = 140;
  int speed = 14;
  engine::Vector2 Offset{-20, -9};
  float _currentX = 0;
  float _currentY = 0;
  bool draw = true;

  struct Line {
    float x;
    bool green;
  };
  // The beat lines, every speed / (bpm / 60) units; the 2nd and every 4th after it green.
  std::vector<Line> BeatLines() const;
};
