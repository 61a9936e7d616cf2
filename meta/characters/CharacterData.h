#pragma once
// The saved progress of one character and the saved choice of the current one. The
// class and member names, their order and their types are the files' format.
#include <cstdint>
#include <tuple>

#include "core/CharacterType.h"
#include "core/DateTime.h"
#include "core/Nrbf/Codec.h"

struct CharacterData {
  CharacterType Type = CharacterType::MusicBoy;
  bool IsAvailable = false;
  bool IsUsed = false;  // selected or started with at least once
  Tarnwick::DateTime RouletteEndTime;
  int32_t Level = 1;
  Tarnwick::DateTime LivesRestoreEndTime;  // when every restorable life is back
  int32_t AdsWatched = 0;

  friend bool operator==(const CharacterData&, const CharacterData&) = default;
};

struct CommonCharactersData {
  CharacterType Current = CharacterType::MusicBoy;

  friend bool operator==(const CommonCharactersData&, const CommonCharactersData&) = default;
};

template <>
struct Tarnwick::Nrbf::ClassTraits<CharacterData> {
  using T = CharacterData;
  static constexpr const char* Name = "CharacterData";
  static constexpr auto Fields = std::make_tuple(
      Field("Type", &T::Type), Field("IsAvailable", &T::IsAvailable), Field("IsUsed", &T::IsUsed),
      Field("RouletteEndTime", &T::RouletteEndTime), Field("Level", &T::Level),
      Field("LivesRestoreEndTime", &T::LivesRestoreEndTime), Field("AdsWatched", &T::AdsWatched));
};

template <>
struct Tarnwick::Nrbf::ClassTraits<CommonCharactersData> {
  using T = CommonCharactersData;
  static constexpr const char* Name = "CommonCharactersData";
  static constexpr auto Fields = std::make_tuple(Field("Current", &T::Current));
};
