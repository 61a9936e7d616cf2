#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/tiled/CollisionOutlines.h"

namespace {

using engine::CollisionOutlines;
using engine::OutlineLoop;
using engine::Vector2;

// Rows top first, as Tiled draws them; '#' is solid.
std::vector<OutlineLoop> Outlines(const std::vector<std::string>& rows) {
  int height = static_cast<int>(rows.size());
  int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
  return CollisionOutlines::Build(width, height,
                                  [&](int column, int row) { return rows[row][column] == '#'; });
}

OutlineLoop Loop(std::vector<Vector2> points, bool hole = false) {
  return {std::move(points), hole};
}

std::string Describe(const std::vector<OutlineLoop>& loops) {
  std::string out;
  for (const auto& loop : loops) {
    out += loop.hole ? "hole:" : "outline:";
    for (const auto& p : loop.points) out += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    out += "\n";
  }
  return out;
}

struct OutlineCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<OutlineLoop> expected;
};

void PrintTo(const OutlineCase& c, std::ostream* os) {
  *os << c.name;
}

class OutlineCases : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineCases, GiveTheseLoops) {
  const OutlineCase& c = GetParam();
  std::vector<OutlineLoop> loops = Outlines(c.rows);
  EXPECT_EQ(loops, c.expected) << "got:\n" << Describe(loops) << "expected:\n" << Describe(c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OutlineCases,
    testing::Values(
        OutlineCase{"SingleCell", {"#"}, {Loop({{0, 0}, {1, 0}, {1, 1}, {0, 1}})}},
        // A run of cells is one box: the seams between tiles leave no points behind.
        OutlineCase{"Row", {"###"}, {Loop({{0, 0}, {3, 0}, {3, 1}, {0, 1}})}},
        OutlineCase{"LShape", {"#.", "##"}, {Loop({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}})}},
        OutlineCase{"RingWithHole",
                    {"###", "#.#", "###"},
                    {Loop({{0, 0}, {3, 0}, {3, 3}, {0, 3}}), Loop({{1, 1}, {1, 2}, {2, 2}, {2, 1}}, true)}},
        OutlineCase{"DiagonalCellsStaySeparate",
                    {".#", "#."},
                    {Loop({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), Loop({{1, 1}, {2, 1}, {2, 2}, {1, 2}})}},
        OutlineCase{"Staircase",
                    {"..#", ".##", "###"},
                    {Loop({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1}})}},
        // Two L shapes that meet at two corners enclose no hole: the empty middle
        // cell leaks out through the corners.
        OutlineCase{"TwoCornersNoHole",
                    {"##.", "#.#", ".##"},
                    {Loop({{1, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}}),
                     Loop({{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {0, 3}})}},
        // One region whose hole touches the outside at a corner: outline and hole
        // are two loops sharing that point, not one loop through it twice.
        OutlineCase{"HoleTouchingOutlineAtCorner",
                    {".##", "#.#", "###"},
                    {Loop({{0, 0}, {3, 0}, {3, 3}, {1, 3}, {1, 2}, {0, 2}}),
                     Loop({{1, 1}, {1, 2}, {2, 2}, {2, 1}}, true)}},
        OutlineCase{"Empty", {"...", "..."}, {}},
        OutlineCase{"Separate regions ordered bottom row first",
                    {"#..", "..#"},
                    {Loop({{2, 0}, {3, 0}, {3, 1}, {2, 1}}), Loop({{0, 1}, {1, 1}, {1, 2}, {0, 2}})}}),
    [](const testing::TestParamInfo<OutlineCase>& info) {
      std::string name;
      for (const char* p = info.param.name; *p != '\0'; ++p) {
        if (isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

double SignedArea(const OutlineLoop& loop) {
  double a = 0;
  for (size_t i = 0; i < loop.points.size(); ++i) {
    const Vector2& p = loop.points[i];
    const Vector2& q = loop.points[(i + 1) % loop.points.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// Properties every loop of any grid must have, so a chain can be built from it.
TEST(CollisionOutlines, LoopsOfAPatternedGridAreSimpleAndCoverTheSolidArea) {
  std::vector<std::string> rows;
  int solidCells = 0;
  for (int r = 0; r < 12; ++r) {
    std::string row;
    for (int c = 0; c < 17; ++c) {
      bool solid = ((c * 7 + r * 3) % 5 < 2) || (r == 11) || ((c ^ r) % 6 == 0);
      row += solid ? '#' : '.';
      solidCells += solid ? 1 : 0;
    }
    rows.push_back(row);
  }
  std::vector<OutlineLoop> loops = Outlines(rows);
  double area = 0;
  for (const auto& loop : loops) {
    ASSERT_GE(loop.points.size(), 4u);
    double a = SignedArea(loop);
    EXPECT_EQ(loop.hole, a < 0);
    area += a;
    for (size_t i = 0; i < loop.points.size(); ++i) {
      const Vector2& prev = loop.points[(i + loop.points.size() - 1) % loop.points.size()];
      const Vector2& cur = loop.points[i];
      const Vector2& next = loop.points[(i + 1) % loop.points.size()];
      // Axis-aligned sides, and a real turn at every kept point.
      EXPECT_TRUE(cur.x == next.x || cur.y == next.y);
      EXPECT_NE((cur - prev).Normalized(), (next - cur).Normalized());
      for (size_t j = i + 1; j < loop.points.size(); ++j) EXPECT_NE(cur, loop.points[j]) << "repeated point";
    }
  }
  // Outlines add the solid area and holes take theirs away again.
  EXPECT_DOUBLE_EQ(area, solidCells);
}

TEST(CollisionOutlines, ZeroSizedGridGivesNoLoops) {
  EXPECT_TRUE(CollisionOutlines::Build(0, 5, [](int, int) { return true; }).empty());
}

}  // namespace
