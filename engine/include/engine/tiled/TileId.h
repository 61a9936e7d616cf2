#pragma once
// A tile reference as Tiled stores it: a global tile id whose top four bits are
// flip and rotation flags. The flags must be cleared before looking the id up in a
// tileset, and kept for drawing.
#include <cstdint>

namespace engine {

struct TileId {
  static constexpr uint32_t kFlippedHorizontally = 0x80000000u;
  static constexpr uint32_t kFlippedVertically = 0x40000000u;
  static constexpr uint32_t kFlippedDiagonally = 0x20000000u;
  // Only meaningful on hexagonal maps; cleared here all the same so a stray bit
  // never turns into a huge id.
  static constexpr uint32_t kRotatedHexagonal120 = 0x10000000u;
  static constexpr uint32_t kFlagMask = 0xF0000000u;

  uint32_t gid = 0;    // global tile id with the flags cleared; 0 is an empty cell
  uint32_t flags = 0;  // the flag bits exactly as they were (only the top four bits)

  static constexpr TileId FromRaw(uint32_t raw) { return {raw & ~kFlagMask, raw & kFlagMask}; }
  constexpr uint32_t Raw() const { return gid | flags; }
  constexpr bool Empty() const { return gid == 0; }
  constexpr bool FlippedHorizontally() const { return (flags & kFlippedHorizontally) != 0; }
  constexpr bool FlippedVertically() const { return (flags & kFlippedVertically) != 0; }
  constexpr bool FlippedDiagonally() const { return (flags & kFlippedDiagonally) != 0; }
  constexpr bool RotatedHexagonal120() const { return (flags & kRotatedHexagonal120) != 0; }
  constexpr bool operator==(const TileId&) const = default;
};

}  // namespace engine
