#pragma once
// Typed preferences: one value per key, stored in the preference store as the Base64
// text of one binary object stream whose root is the value. Main thread only.
#include <string>

#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"
#include "engine/PlayerPrefs.h"

class PrefsSerializer {
 public:
  // Replaces any earlier value. Flushing to disk is the store's business.
  template <typename T>
  static void Save(const std::string& prefKey, const T& serializableObject) {
    engine::PlayerPrefs::SetString(prefKey, Encode(serializableObject));
  }

  // The default when the key is absent. A stored text that does not decode, or holds a
  // value of another type, is logged and also gives the default: no caller can act on
  // the error, and a start-up must not fail over one damaged preference.
  template <typename T>
  static T Load(const std::string& prefKey, T defaultValue) {
    if (!engine::PlayerPrefs::HasKey(prefKey)) return defaultValue;
    try {
      return Decode<T>(engine::PlayerPrefs::GetString(prefKey));
    } catch (const Tarnwick::Nrbf::DecodeError& e) {
      LogUnreadable(prefKey, e.what());
      return defaultValue;
    }
  }

  template <typename T>
  static std::string Encode(const T& serializableObject) {
    return Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(serializableObject));
  }

  // Throws Tarnwick::Nrbf::DecodeError when the text does not decode into a T.
  template <typename T>
  static T Decode(const std::string& serialized) {
    auto bytes = Tarnwick::Base64::Decode(serialized);
    if (!bytes) throw Tarnwick::Nrbf::DecodeError("[PrefsSerializer] Not valid Base64 text");
    return Tarnwick::Nrbf::Deserialize<T>(*bytes);
  }

 private:
  static void LogUnreadable(const std::string& prefKey, const std::string& reason);
};
