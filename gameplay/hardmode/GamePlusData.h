#pragma once
// The saved record of the current hard-mode run, "/Data/GamePlus.bin".
#include <cstdint>
#include <tuple>

#include "core/CharacterType.h"
#include "core/Nrbf/Codec.h"

struct GamePlusData {
  bool IsGameStarted = false;                                 // a character was chosen for this run
  int32_t CurrentLevel = 1;                                   // the planet to play next, 1 to 10
  int32_t RestartCount = 0;                                   // video restarts used in this run
  ::CharacterType CharacterType = ::CharacterType::MusicBoy;  // the run's character
  int32_t HighestCompletedLevel = 0;                          // never lowered

  friend bool operator==(const GamePlusData&, const GamePlusData&) = default;
};

template <>
struct Tarnwick::Nrbf::ClassTraits<GamePlusData> {
  static constexpr const char* Name = "GamePlusData";
  static constexpr auto Fields = std::make_tuple(
      Field("IsGameStarted", &GamePlusData::IsGameStarted),
      Field("CurrentLevel", &GamePlusData::CurrentLevel), Field("RestartCount", &GamePlusData::RestartCount),
      Field("CharacterType", &GamePlusData::CharacterType),
      Field("HighestCompletedLevel", &GamePlusData::HighestCompletedLevel));
};
