#pragma once
// Hand-assembled streams for the record tests: each call appends one field in the
// stream's little-endian layout, so a test reads like the record it spells out.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records_test {

class Bytes {
 public:
  Bytes& U8(int v) {
    b_.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  Bytes& Raw(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Bytes& I32(int32_t v) { return Raw(static_cast<uint32_t>(v), 4); }
  Bytes& I64(int64_t v) { return Raw(static_cast<uint64_t>(v), 8); }
  Bytes& U64(uint64_t v) { return Raw(v, 8); }
  // A length-prefixed UTF-8 string (7-bit length groups).
  Bytes& Str(std::string_view s) {
    size_t n = s.size();
    while (n >= 0x80) {
      U8(static_cast<int>((n & 0x7F) | 0x80));
      n >>= 7;
    }
    U8(static_cast<int>(n));
    b_.insert(b_.end(), s.begin(), s.end());
    return *this;
  }
  // Hex digits; spaces are ignored.
  Bytes& Hex(std::string_view hex) {
    int nibble = -1;
    for (char c : hex) {
      if (c == ' ') continue;
      int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
      if (nibble < 0) {
        nibble = v;
      } else {
        U8(nibble * 16 + v);
        nibble = -1;
      }
    }
    return *this;
  }
  Bytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  Bytes& End() { return U8(11); }
  Bytes& Append(const std::vector<uint8_t>& more) {
    b_.insert(b_.end(), more.begin(), more.end());
    return *this;
  }

  const std::vector<uint8_t>& bytes() const { return b_; }
  operator const std::vector<uint8_t>&() const { return b_; }

 private:
  std::vector<uint8_t> b_;
};

}  // namespace records_test
