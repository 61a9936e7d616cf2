#pragma once
// Solid ground drawn as text for physics tests: rows top to bottom, '#' a solid tile.
// Cell (column, row) covers x in [column, column + 1) and y in [rows - 1 - row, rows - row),
// so the top of a full column is at y = rows.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/tiled/CollisionOutlines.h"

namespace testing_support {

inline engine::GameObject* BuildAsciiGround(const std::vector<std::string>& rows, int layer) {
  int h = static_cast<int>(rows.size()), w = 0;
  for (auto& r : rows) w = std::max(w, static_cast<int>(r.size()));
  auto loops = engine::CollisionOutlines::Build(w, h, [&](int c, int r) {
    return c < static_cast<int>(rows[static_cast<size_t>(r)].size()) &&
           rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#';
  });
  engine::GameObject* g = engine::GameObject::Create("Ground");
  g->SetLayer(layer);
  g->AddComponent<engine::ChainCollider2D>()->SetOutlines(loops);
  return g;
}

}  // namespace testing_support
