/*
 * Registers the grid's authored fields and computes beat line positions from them, without
 * changing the grid.
 */
#include "gameplay/camera/Grid.h"

#include "engine/Template.h"

void RegisterGrid() {
  engine::ComponentRegistry::Register<Grid>("Grid", [](engine::FieldTable<Grid>& f) {
    f.Field("X", &Grid::X)
        .Field("Y", &Grid::Y)
        .Field("Distance", &Grid::Distance)
        .Field("bpm", &Grid::bpm)
        .Field("speed", &Grid::speed)
        .Field("Offset", &Grid::Offset)
        .Field("draw", &Grid::draw);
  });
}

std::vector<Grid::Line> Grid::BeatLines() const {
  std::vector<Line> lines;
  if (!draw || speed < 1 || bpm <= 0) return lines;
  // Units travelled in one beat: the defaults give 14 / (140 / 60) = 6. The guard above keeps this
  // positive; a zero or negative step would keep the loop from reaching its end.
  float step = static_cast<float>(speed) / (bpm / 60.0f);
  int i = 0;
  for (float x = Offset.x; x <= Offset.x + Distance * static_cast<float>(X - 1); x += step, ++i)
    lines.push_back({x, i % 4 == 1});
  return lines;
}
