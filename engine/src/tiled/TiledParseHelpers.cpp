/*
 * Turns nodes of a Tiled JSON document into typed values. ParseProperties walks the optional array
 * and hands each element to ParseProperty, which uses the declared type to decide how the value is
 * read and passes colours through ParseColor. Bad JSON content is reported through the node's own
 * checks and Fail, whereas ParseColor and DecodeBase64 return nullopt and leave the reporting to
 * their caller.
 */
#include "TiledParseHelpers.h"

#include <climits>
#include <string>

namespace engine::tiled_detail {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

TiledProperty ParseProperty(const JsonNode& node) {
  node.ExpectObject();
  TiledProperty property;
  property.name = node["name"].AsString();
  // Tiled leaves the type out only for strings, in files written by old versions.
  std::string type = node.String("type", "string");
  JsonNode value = node["value"];
  if (type == "bool") {
    // Tag and stored alternative must agree in each branch, because the TiledProperties getters
    // check the tag and then call std::get, which throws on a mismatch; a float is read back as
    // double, for instance.
    property.type = TiledPropertyType::Bool;
    property.value = value.AsBool();
  } else if (type == "int") {
    property.type = TiledPropertyType::Int;
    property.value = value.AsInt(INT_MIN, INT_MAX);
  } else if (type == "float") {
    property.type = TiledPropertyType::Float;
    property.value = value.AsNumber();
  } else if (type == "string") {
    property.type = TiledPropertyType::String;
    property.value = value.AsString();
  } else if (type == "file") {
    property.type = TiledPropertyType::File;
    property.value = value.AsString();
  } else if (type == "object") {
    property.type = TiledPropertyType::Object;
    property.value = value.AsInt(0, INT_MAX);
  } else if (type == "color") {
    property.type = TiledPropertyType::Color;
    std::optional<Color32> color = ParseColor(value.AsString());
    // The next line dereferences color, so this relies on Fail not returning.
    if (!color) value.Fail("expected a colour like \"#AARRGGBB\", found \"" + value.AsString() + "\"");
    property.value = *color;
  } else {
    node["type"].Fail("property '" + property.name + "' has unknown type '" + type +
                      "' (use bool, int, float, string, color, file or object)");
  }
  return property;
}

}  // namespace

TiledProperties ParseProperties(const JsonNode& owner) {
  TiledProperties properties;
  if (!owner.Has("properties")) return properties;
  JsonNode list = owner["properties"];
  list.ExpectArray();
  for (size_t i = 0; i < list.Size(); ++i) properties.Add(ParseProperty(list.At(i)));
  return properties;
}

std::optional<Color32> ParseColor(std::string_view text) {
  if (text.empty()) return Color32(0, 0, 0, 0);
  if (text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint8_t bytes[4] = {255, 0, 0, 0};  // a, r, g, b
  // Six digits leave alpha at 255 and fill from index 1: "#FF8000" gives Color32(255, 128, 0,
  // 255). Eight fill from 0: "#80FF0000" gives Color32(255, 0, 0, 128).
  size_t first = text.size() == 8 ? 0 : 1;
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = HexDigit(text[2 * i]);
    int lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[first + i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color32(bytes[1], bytes[2], bytes[3], bytes[0]);
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  std::string digits;
  digits.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    digits += c;
  }
  // Whitespace is gone by now, so line breaks don't upset the count. Empty input passes and yields
  // an empty vector, not nullopt.
  if (digits.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(digits.size() / 4 * 3);
  for (size_t i = 0; i < digits.size(); i += 4) {
    bool last = i + 4 == digits.size();
    int pad = 0;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = digits[i + k];
      int d = 0;
      if (c == '=') {
        // Padding only closes the last group, and only in its last two places.
        if (!last || k < 2) return std::nullopt;
        ++pad;
      } else {
        if (pad > 0) return std::nullopt;
        d = Base64Digit(c);
        if (d < 0) return std::nullopt;
      }
      // Padding adds six zero bits, and pad then drops the bytes they fill: "TWE=" gives 19, 22,
      // 4, 0, so group is 0x4D6100 and just 0x4D and 0x61 are written.
      group = group << 6 | static_cast<uint32_t>(d);
    }
    out.push_back(static_cast<uint8_t>(group >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(group >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(group));
  }
  return out;
}

}  // namespace engine::tiled_detail
