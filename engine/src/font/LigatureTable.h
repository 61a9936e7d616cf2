#pragma once
// The ligature substitutions of a font's OpenType GSUB table: enough shaping for
// colour emoji, whose flags, keycaps, skin tones and joined sequences are ligatures.
// The table is untrusted file data: every offset is checked and its size is capped.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::detail {

class LigatureTable {
 public:
  // An empty table when the data is missing or malformed.
  static LigatureTable Parse(const std::vector<uint8_t>& gsub);

  bool empty() const { return lookups_.empty(); }
  // Applies every ligature lookup in table order, longest-listed match first.
  void Apply(std::vector<uint16_t>& glyphs) const;

 private:
  struct Ligature {
    std::vector<uint16_t> rest;  // components after the first
    uint16_t glyph;
  };
  using Lookup = std::unordered_map<uint16_t, std::vector<Ligature>>;
  std::vector<Lookup> lookups_;
};

}  // namespace engine::detail
