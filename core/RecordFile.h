#pragma once
// Whole-file saved records: each file is the Base64 text (no line breaks) of one binary
// object stream whose root is the record, written whole and atomically, read whole.
//
// Owners load with Load(): a missing file and a damaged one both give "no record", so
// the owner starts from its default record; a damaged file is first moved aside as
// "<file>.corrupt" and logged, so the default written next does not destroy what the
// player had. LoadOrThrow() is for the rare caller that must see the error itself.
#include <optional>
#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"

namespace Tarnwick {

class RecordFile {
 public:
  template <typename T>
  static bool Save(const std::string& path, const T& record) {
    return WriteText(path, Base64::Encode(Nrbf::Serialize(record)));
  }

  template <typename T>
  static std::optional<T> Load(const std::string& path) {
    try {
      return LoadOrThrow<T>(path);
    } catch (const Nrbf::DecodeError& e) {
      KeepAside(path, e.what());
      return std::nullopt;
    }
  }

  // Nothing when the file does not exist; throws Nrbf::DecodeError when it does not decode.
  template <typename T>
  static std::optional<T> LoadOrThrow(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = ReadStream(path);
    if (!bytes) return std::nullopt;
    return Nrbf::Deserialize<T>(*bytes);
  }

 private:
  static bool WriteText(const std::string& path, const std::string& text);
  // The decoded stream, nothing for a missing file; throws on text that is not Base64.
  static std::optional<std::vector<uint8_t>> ReadStream(const std::string& path);
  static void KeepAside(const std::string& path, const std::string& reason);
};

}  // namespace Tarnwick
