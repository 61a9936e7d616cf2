/*
 * Defines plain value structs and, outside their namespace, the trait specialisations that let the
 * NRBF codec read and write them. A ClassTraits gives a class its serialized name and a tuple that
 * pairs member names with member pointers, while an EnumTraits gives just a name. The structs
 * themselves hold no serialization code, so a new member takes part only once it is added to the
 * tuple as well. The traits have to be visible before Serialize or Deserialize is instantiated for
 * their type.
 */
#pragma once
// Record classes shaped like the ones the game saves (a daily-quest set, a character
// record), declared the way their owners declare theirs.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/DateTime.h"
#include "core/List.h"
#include "core/Nrbf/Codec.h"

namespace records_test {

using Tarnwick::DateTime;
using Tarnwick::DateTimeKind;
using Tarnwick::List;

// The fixed int32_t base makes each 32-bit number a valid value of the enum, so a number without
// an enumerator, such as 1, can be held and written back unchanged.
enum class Pack : int32_t { Undefined = 0, Coins1 = 2, UnlockAllLevels = 524288 };
// The numbers are not contiguous: DailyStarsCount and DailyJumps count on to 1 and 2, then 3 to 5
// have no enumerator before DailyLongJumps at 6.
enum class QuestType : int32_t { DailyCoinsCount = 0, DailyStarsCount, DailyJumps, DailyLongJumps = 6 };
enum class CharacterType : int32_t { MusicBoy = 0, Cyborg = 5 };
enum class BoosterType : int32_t { CoinsX2 = 0, SpecialOffer = 1, Vip = 2 };

struct QuestData {
  DateTime ChangeTime;
  QuestType Type = QuestType::DailyCoinsCount;
  int32_t Required = 0;
  int32_t Received = 0;
  int32_t Reward = 0;
  friend bool operator==(const QuestData&, const QuestData&) = default;
};

// Has no equality operator, unlike its elements, so two values are compared through Quests or
// through their serialized bytes.
struct DailyQuestsData {
  List<QuestData> Quests;
};

// The booster file's root is the list itself.
struct BoosterData {
  BoosterType Type = BoosterType::CoinsX2;
  DateTime StartTime;
  DateTime EndTime;
  bool UnlimitedBonus = false;
  friend bool operator==(const BoosterData&, const BoosterData&) = default;
};

struct CharacterData {
  CharacterType Type = CharacterType::MusicBoy;
  bool IsAvailable = false;
  bool IsUsed = false;
  DateTime RouletteEndTime;
  // Starts at 1, not 0, so a default record differs from one whose fields were all zeroed.
  int32_t Level = 1;
  DateTime LivesRestoreEndTime;
  int32_t AdsWatched = 0;
  friend bool operator==(const CharacterData&, const CharacterData&) = default;
};

// A record with the other member kinds: strings (one of them repeated), a nested
// class, a list of primitives and a plain array.
struct Profile {
  std::string Name;
  std::string Nick;
  CharacterData Best;
  List<bool> Stars;
  std::vector<std::string> Tags;
  double Progress = 0;
};

}  // namespace records_test

template <>
struct Tarnwick::Nrbf::EnumTraits<records_test::Pack> {
  static constexpr const char* Name = "Pack";
};
template <>
struct Tarnwick::Nrbf::EnumTraits<records_test::QuestType> {
  static constexpr const char* Name = "QuestType";
};
template <>
struct Tarnwick::Nrbf::EnumTraits<records_test::CharacterType> {
  static constexpr const char* Name = "CharacterType";
};

template <>
struct Tarnwick::Nrbf::EnumTraits<records_test::BoosterType> {
  static constexpr const char* Name = "BoosterType";
};

template <>
struct Tarnwick::Nrbf::ClassTraits<records_test::QuestData> {
  using T = records_test::QuestData;
  static constexpr const char* Name = "QuestData";
  // Name text and member pointer are independent: renaming the C++ member leaves the stream's name
  // as it was, and changing the text changes the format.
  static constexpr auto Fields = std::make_tuple(
      Field("ChangeTime", &T::ChangeTime), Field("Type", &T::Type), Field("Required", &T::Required),
      Field("Received", &T::Received), Field("Reward", &T::Reward));
};
template <>
struct Tarnwick::Nrbf::ClassTraits<records_test::DailyQuestsData> {
  using T = records_test::DailyQuestsData;
  static constexpr const char* Name = "DailyQuestsData";
  static constexpr auto Fields = std::make_tuple(Field("Quests", &T::Quests));
};
template <>
struct Tarnwick::Nrbf::ClassTraits<records_test::BoosterData> {
  using T = records_test::BoosterData;
  static constexpr const char* Name = "BoosterData";
  static constexpr auto Fields =
      std::make_tuple(Field("Type", &T::Type), Field("StartTime", &T::StartTime),
                      Field("EndTime", &T::EndTime), Field("UnlimitedBonus", &T::UnlimitedBonus));
};
template <>
struct Tarnwick::Nrbf::ClassTraits<records_test::CharacterData> {
  using T = records_test::CharacterData;
  static constexpr const char* Name = "CharacterData";
  static constexpr auto Fields = std::make_tuple(
      Field("Type", &T::Type), Field("IsAvailable", &T::IsAvailable), Field("IsUsed", &T::IsUsed),
      Field("RouletteEndTime", &T::RouletteEndTime), Field("Level", &T::Level),
      Field("LivesRestoreEndTime", &T::LivesRestoreEndTime), Field("AdsWatched", &T::AdsWatched));
};
template <>
struct Tarnwick::Nrbf::ClassTraits<records_test::Profile> {
  using T = records_test::Profile;
  static constexpr const char* Name = "Profile";
  // The members have different types, which is why they are held in a tuple and not in an array.
  static constexpr auto Fields =
      std::make_tuple(Field("Name", &T::Name), Field("Nick", &T::Nick), Field("Best", &T::Best),
                      Field("Stars", &T::Stars), Field("Tags", &T::Tags), Field("Progress", &T::Progress));
};
