#pragma once

// A flag set of the two screen axes (3 is both).
enum class Axes { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

inline bool HasAxis(Axes set, Axes axis) {
  return (static_cast<int>(set) & static_cast<int>(axis)) != 0;
}
