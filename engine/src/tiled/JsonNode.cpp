/*
 * Reads JSON values with checks and turns a mismatch into a TiledParseError that carries the file
 * and JSON pointer. operator[] and At hand out child nodes whose path is one token longer, so a
 * failure deep in a document still names its place. The keyed readers with a fallback combine Has,
 * operator[] and one of the As conversions. Nodes only point at the JSON value and the file name,
 * so both must outlive them.
 */
#include "JsonNode.h"

#include <cmath>

namespace engine::tiled_detail {

using nlohmann::json;

// Works in one pass, so the '~' of a "~1" it has just written is not escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string PointerToken(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

const char* KindName(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return "a number";
    default:
      return "an unreadable value";
  }
}

void JsonNode::Fail(const std::string& message) const {
  throw TiledParseError(*file_, path_, message);
}

void JsonNode::ExpectObject() const {
  if (!value_->is_object()) Fail(std::string("expected an object, found ") + KindName(*value_));
}

void JsonNode::ExpectArray() const {
  if (!value_->is_array()) Fail(std::string("expected an array, found ") + KindName(*value_));
}

// False for a non-object instead of a failure, so the keyed readers give their fallback there. A
// key whose value is null counts as present, and its conversion then fails.
bool JsonNode::Has(std::string_view key) const {
  return value_->is_object() && value_->find(key) != value_->end();
}

JsonNode JsonNode::operator[](std::string_view key) const {
  ExpectObject();
  auto it = value_->find(key);
  std::string childPath = path_ + "/" + PointerToken(key);
  if (it == value_->end()) throw TiledParseError(*file_, childPath, "missing");
  return JsonNode(*it, *file_, std::move(childPath));
}

// The index is not checked against the size; callers keep it below Size().
JsonNode JsonNode::At(size_t index) const {
  ExpectArray();
  return JsonNode((*value_)[index], *file_, path_ + "/" + std::to_string(index));
}

// Callers must pass bounds that fit an int, since the last cast relies on them, and a max that is
// not negative.
int JsonNode::AsInt(int64_t min, int64_t max) const {
  int64_t v = 0;
  if (value_->is_number_unsigned()) {
    uint64_t u = value_->get<uint64_t>();
    // Compared while still unsigned: a value above the int64_t range would turn negative in the
    // cast below and be reported as too small.
    if (u > static_cast<uint64_t>(max))
      Fail("must be at most " + std::to_string(max) + ", found " + std::to_string(u));
    v = static_cast<int64_t>(u);
  } else if (value_->is_number_integer()) {
    v = value_->get<int64_t>();
  } else {
    Fail(std::string("expected an integer, found ") + KindName(*value_));
  }
  if (v < min) Fail("must be at least " + std::to_string(min) + ", found " + std::to_string(v));
  if (v > max) Fail("must be at most " + std::to_string(max) + ", found " + std::to_string(v));
  return static_cast<int>(v);
}

uint32_t JsonNode::AsUint32() const {
  if (!value_->is_number_unsigned()) {
    // The parser stores integers without a minus sign as unsigned, so an integer that gets here is
    // negative.
    if (value_->is_number_integer()) Fail("a tile id can't be negative");
    Fail(std::string("expected a tile id, found ") + KindName(*value_));
  }
  uint64_t u = value_->get<uint64_t>();
  if (u > 0xFFFFFFFFull) Fail("tile id " + std::to_string(u) + " does not fit in 32 bits");
  return static_cast<uint32_t>(u);
}

double JsonNode::AsNumber() const {
  if (!value_->is_number()) Fail(std::string("expected a number, found ") + KindName(*value_));
  double d = value_->get<double>();
  if (!std::isfinite(d)) Fail("expected a finite number");
  return d;
}

float JsonNode::AsFloat() const {
  double d = AsNumber();
  if (std::fabs(d) > 1e9) Fail("number out of range: " + std::to_string(d));
  return static_cast<float>(d);
}

bool JsonNode::AsBool() const {
  if (!value_->is_boolean()) Fail(std::string("expected true or false, found ") + KindName(*value_));
  return value_->get<bool>();
}

std::string JsonNode::AsString() const {
  if (!value_->is_string()) Fail(std::string("expected a string, found ") + KindName(*value_));
  return value_->get<std::string>();
}

// The fallback is returned as it is, without a check against min and max.
int JsonNode::Int(std::string_view key, int fallback, int64_t min, int64_t max) const {
  return Has(key) ? (*this)[key].AsInt(min, max) : fallback;
}

double JsonNode::Number(std::string_view key, double fallback) const {
  return Has(key) ? (*this)[key].AsNumber() : fallback;
}

float JsonNode::Float(std::string_view key, float fallback) const {
  return Has(key) ? (*this)[key].AsFloat() : fallback;
}

bool JsonNode::Bool(std::string_view key, bool fallback) const {
  return Has(key) ? (*this)[key].AsBool() : fallback;
}

std::string JsonNode::String(std::string_view key, const std::string& fallback) const {
  return Has(key) ? (*this)[key].AsString() : fallback;
}

}  // namespace engine::tiled_detail
