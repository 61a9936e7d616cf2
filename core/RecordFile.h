#pragma once
// Whole-file saved records: each file is the Base64 text (no line breaks) of one binary
// object stream whose root is the record, written whole and atomically, read whole.
//
// Owners load with Load(): a missing file, a damaged one and an unreadable one all give
// "no record", so the owner starts from its default record. They differ in what happens
// to the file:
// - damaged (read whole, does not decode): moved aside as "<file>.corrupt" (numbered when
//   that is taken) and logged, so the default written next destroys nothing;
// - unreadable (an I/O error, after a few tries): left in place and logged, and saves to
//   it are refused until a later Load reads it, so the session's defaults never replace
//   what the player had.
// LoadOrThrow() is for the rare caller that must see the error itself.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"

namespace Tarnwick {

class RecordFile {
 public:
  // The file is there but could not be read.
  class ReadError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // False (logged) when the write fails or the file is held after a failed read.
  template <typename T>
  static bool Save(const std::string& path, const T& record) {
    return WriteText(path, Base64::Encode(Nrbf::Serialize(record)));
  }

  template <typename T>
  static std::optional<T> Load(const std::string& path) {
    try {
      std::optional<T> record = LoadOrThrow<T>(path);
      Release(path);
      return record;
    } catch (const ReadError& e) {
      Hold(path, e.what());
      return std::nullopt;
    } catch (const Nrbf::DecodeError& e) {
      KeepAside(path, e.what());
      return std::nullopt;
    }
  }

  // Nothing when the file does not exist; throws Nrbf::DecodeError when it does not
  // decode and ReadError when it can't be read.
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
  static void Hold(const std::string& path, const std::string& reason);
  static void Release(const std::string& path);
};

}  // namespace Tarnwick
