#pragma once
// A JSON value together with where it sits (file and JSON pointer), so that every
// complaint about a map names the exact value an author has to fix.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::tiled_detail {

class TiledParseError : public std::runtime_error {
 public:
  TiledParseError(const std::string& file, const std::string& path, const std::string& message)
      : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + message) {}
  explicit TiledParseError(const std::string& whole) : std::runtime_error(whole) {}
};

class JsonNode {
 public:
  JsonNode(const nlohmann::json& value, const std::string& file, std::string path = {})
      : value_(&value), file_(&file), path_(std::move(path)) {}

  const nlohmann::json& value() const { return *value_; }
  const std::string& path() const { return path_; }
  const std::string& file() const { return *file_; }

  [[noreturn]] void Fail(const std::string& message) const;

  bool Has(std::string_view key) const;
  // The member key; fails when it is missing or this is not an object.
  JsonNode operator[](std::string_view key) const;
  JsonNode At(size_t index) const;
  size_t Size() const { return value_->size(); }

  void ExpectObject() const;
  void ExpectArray() const;

  // Conversions of this value; each fails with the expected kind when it does not fit.
  int AsInt(int64_t min, int64_t max) const;
  uint32_t AsUint32() const;
  double AsNumber() const;
  // A number that fits a float with room to spare (positions, sizes, angles).
  float AsFloat() const;
  bool AsBool() const;
  std::string AsString() const;

  // Members with defaults for keys Tiled may leave out.
  int Int(std::string_view key, int fallback, int64_t min, int64_t max) const;
  double Number(std::string_view key, double fallback) const;
  float Float(std::string_view key, float fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key, const std::string& fallback = {}) const;

 private:
  const nlohmann::json* value_;
  const std::string* file_;
  std::string path_;
};

// Escapes a key for a JSON pointer ("~" and "/").
std::string PointerToken(std::string_view key);
// Short description of a JSON value's kind for messages ("a string", "null", ...).
const char* KindName(const nlohmann::json& value);

}  // namespace engine::tiled_detail
