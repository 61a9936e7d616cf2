/*
 * Reads one reward from JSON field by field into a BonusInfo that starts with its defaults. An
 * absent key keeps the default, while a present key with an unknown name, a wrong type or a number
 * out of range rejects the whole entry and puts the reason in the error text.
 */
#include "meta/rewards/BonusInfo.h"

#include <nlohmann/json.hpp>

namespace {
// The position in `names` becomes the enum value, so each list must follow its enum's order: "Big"
// is at index 2, which is CoinsSpriteName::Big.
template <typename E, size_t N>
bool ReadName(const nlohmann::json& json, const char* key, const char* const (&names)[N], E& out,
              std::string& error) {
  if (!json.contains(key)) return true;
  const nlohmann::json& v = json[key];
  if (v.is_string())
    for (size_t i = 0; i < N; ++i)
      if (v.get<std::string>() == names[i]) {
        out = static_cast<E>(i);
        return true;
      }
  error = std::string("\"") + key + "\" is not one of its names";
  return false;
}

bool ReadInt(const nlohmann::json& json, const char* key, int32_t& out, std::string& error) {
  if (!json.contains(key)) return true;
  const nlohmann::json& v = json[key];
  // The kind is tested before the value is read, and the range is checked in 64 bits, so
  // 5000000000 is refused instead of being cut down to an int32_t.
  if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1'000'000) {
    error = std::string("\"") + key + "\" is not a whole number from 0 to 1000000";
    return false;
  }
  out = v.get<int32_t>();
  return true;
}
}  // namespace

std::optional<BonusInfo> BonusInfo::FromJson(const nlohmann::json& json, std::string& error) {
  static const char* const kTypes[] = {"Coins", "Character", "Booster", "Chest"};
  static const char* const kSprites[] = {"Small", "Medium", "Big", "Large"};
  static const char* const kBoosters[] = {"CoinsX2", "SpecialOffer", "Vip"};
  if (!json.is_object()) {
    error = "an entry is not an object";
    return std::nullopt;
  }
  BonusInfo info;
  // The chain stops at the first failure, so the error names the first bad field.
  if (!ReadName(json, "Type", kTypes, info.Type, error) ||
      !ReadInt(json, "CoinsCount", info.CoinsCount, error) ||
      !ReadName(json, "SpriteName", kSprites, info.SpriteName, error) ||
      !ReadInt(json, "BoosterDuration", info.BoosterDuration, error) ||
      !ReadName(json, "BoosterType", kBoosters, info.BoosterType, error))
    return std::nullopt;
  if (json.contains("CharacterType")) {
    const nlohmann::json& v = json["CharacterType"];
    std::optional<::CharacterType> type =
        v.is_string() ? ParseCharacterType(v.get<std::string>()) : std::nullopt;
    if (!type) {
      error = "\"CharacterType\" is not a character's name";
      return std::nullopt;
    }
    info.CharacterType = *type;
  }
  return info;
}
