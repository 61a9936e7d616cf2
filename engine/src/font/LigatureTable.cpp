/*
 * Reads the ligature substitutions of a font's GSUB table and applies them to a list of glyph ids.
 * Parse follows the table's nested offsets through Reader, which checks bounds, and stores the
 * rules by first glyph, one map per lookup. Apply then runs the lookups in font order, shortening
 * the list in place.
 */
#include "LigatureTable.h"

#include <optional>

namespace engine::detail {
namespace {

constexpr uint16_t kLigatureType = 4;
constexpr uint16_t kExtensionType = 7;
// A bound on what a hostile table can make us store.
constexpr size_t kMaxLigatures = 1u << 18;
// Counts the first glyph too, though it is not stored in rest.
constexpr size_t kMaxComponents = 32;

// Reads big-endian numbers and gives nullopt past the end. It refers to the data without owning
// it, so the vector must outlive it.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& data) : data_(data) {}
  std::optional<uint16_t> U16(size_t at) const {
    // Subtracting after the first test avoids the overflow that at + 2 could cause. With 10 bytes,
    // offset 9 leaves one and fails.
    if (at > data_.size() || data_.size() - at < 2) return std::nullopt;
    return static_cast<uint16_t>((data_[at] << 8) | data_[at + 1]);
  }
  std::optional<uint32_t> U32(size_t at) const {
    auto hi = U16(at), lo = U16(at + 2);
    if (!hi || !lo) return std::nullopt;
    return (static_cast<uint32_t>(*hi) << 16) | *lo;
  }

 private:
  const std::vector<uint8_t>& data_;
};

// Glyphs of a coverage table, in coverage-index order.
bool ReadCoverage(const Reader& r, size_t at, std::vector<uint16_t>& out) {
  auto format = r.U16(at), count = r.U16(at + 2);
  if (!format || !count) return false;
  if (*format == 1) {
    for (size_t i = 0; i < *count; ++i) {
      auto g = r.U16(at + 4 + 2 * i);
      if (!g) return false;
      out.push_back(*g);
    }
    return true;
  }
  if (*format == 2) {
    for (size_t i = 0; i < *count; ++i) {
      // A range record takes 6 bytes. Its third field, the starting coverage index, is not read:
      // the position in out serves as the index.
      auto start = r.U16(at + 4 + 6 * i), end = r.U16(at + 6 + 6 * i);
      if (!start || !end || *end < *start) return false;
      // The counter is wider than 16 bits, since a range ending at 0xFFFF would otherwise wrap and
      // not end.
      for (uint32_t g = *start; g <= *end; ++g) {
        out.push_back(static_cast<uint16_t>(g));
        if (out.size() > kMaxLigatures) return false;
      }
    }
    return true;
  }
  return false;
}

}  // namespace

// Returns an empty table if the header is unusable, and also drops the rules gathered so far when
// a later part is malformed.
LigatureTable LigatureTable::Parse(const std::vector<uint8_t>& gsub) {
  LigatureTable table;
  Reader r(gsub);
  auto major = r.U16(0);
  auto lookupList = r.U16(8);
  if (!major || *major != 1 || !lookupList) return table;
  auto lookupCount = r.U16(*lookupList);
  if (!lookupCount) return table;
  size_t stored = 0;
  for (size_t l = 0; l < *lookupCount; ++l) {
    auto lookupOffset = r.U16(*lookupList + 2 + 2 * l);
    if (!lookupOffset) return {};
    // Offsets count from the start of the structure that holds them, not from the start of the
    // table.
    const size_t lookupAt = size_t{*lookupList} + *lookupOffset;
    auto type = r.U16(lookupAt), subtableCount = r.U16(lookupAt + 4);
    if (!type || !subtableCount) return {};
    if (*type != kLigatureType && *type != kExtensionType) continue;
    Lookup lookup;
    for (size_t s = 0; s < *subtableCount; ++s) {
      auto subOffset = r.U16(lookupAt + 6 + 2 * s);
      if (!subOffset) return {};
      size_t subAt = lookupAt + *subOffset;
      if (*type == kExtensionType) {
        auto extType = r.U16(subAt + 2);
        auto extOffset = r.U32(subAt + 4);
        if (!extType || !extOffset) return {};
        if (*extType != kLigatureType) continue;
        // An extension subtable just points to the real one, with a 32-bit offset from its own
        // start.
        subAt += *extOffset;
      }
      auto format = r.U16(subAt), coverageOffset = r.U16(subAt + 2), setCount = r.U16(subAt + 4);
      if (!format || !coverageOffset || !setCount || *format != 1) return {};
      std::vector<uint16_t> firsts;
      if (!ReadCoverage(r, subAt + *coverageOffset, firsts)) return {};
      // Stops at the shorter of the two counts, as a set without a covered glyph has no key.
      for (size_t i = 0; i < *setCount && i < firsts.size(); ++i) {
        auto setOffset = r.U16(subAt + 6 + 2 * i);
        if (!setOffset) return {};
        const size_t setAt = subAt + *setOffset;
        auto ligatureCount = r.U16(setAt);
        if (!ligatureCount) return {};
        // Subtables of one lookup share this map, so rules for the same first glyph queue up in
        // font order.
        std::vector<Ligature>& list = lookup[firsts[i]];
        for (size_t k = 0; k < *ligatureCount; ++k) {
          auto ligOffset = r.U16(setAt + 2 + 2 * k);
          if (!ligOffset) return {};
          const size_t ligAt = setAt + *ligOffset;
          auto glyph = r.U16(ligAt), components = r.U16(ligAt + 2);
          if (!glyph || !components || *components == 0 || *components > kMaxComponents) return {};
          Ligature lig{{}, *glyph};
          // Starts at 1 because the coverage table already gave the first component: a count of 3
          // reads two glyphs.
          for (size_t c = 1; c < *components; ++c) {
            auto g = r.U16(ligAt + 4 + 2 * (c - 1));
            if (!g) return {};
            lig.rest.push_back(*g);
          }
          // Counts across the whole table, not per lookup.
          if (++stored > kMaxLigatures) return {};
          list.push_back(std::move(lig));
        }
      }
    }
    if (!lookup.empty()) table.lookups_.push_back(std::move(lookup));
  }
  return table;
}

// A later lookup sees the output of the earlier ones, so it can join glyphs they produced.
void LigatureTable::Apply(std::vector<uint16_t>& glyphs) const {
  for (const Lookup& lookup : lookups_) {
    for (size_t i = 0; i < glyphs.size(); ++i) {
      auto it = lookup.find(glyphs[i]);
      if (it == lookup.end()) continue;
      for (const Ligature& lig : it->second) {
        // Too few glyphs remain for this rule, but a shorter one may still match.
        if (glyphs.size() - i - 1 < lig.rest.size()) continue;
        bool match = true;
        for (size_t c = 0; c < lig.rest.size() && match; ++c) match = glyphs[i + 1 + c] == lig.rest[c];
        if (!match) continue;
        // The first matching rule wins. With glyph 5, rest 9 and 7 and result 20, the list 5, 9,
        // 7, 3 becomes 20, 3, and the scan goes on at 3.
        glyphs[i] = lig.glyph;
        glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(i + 1),
                     glyphs.begin() + static_cast<std::ptrdiff_t>(i + 1 + lig.rest.size()));
        break;
      }
    }
  }
}

}  // namespace engine::detail
