#pragma once
// The saved progress of one level: best progress, the three gold stars ever taken and
// the two unlock flags (by progress or purchase, and by video). One record file per
// level, "/Data/Levels/{n}.bin" under the persistent data path. Every change through
// the setters is written at once.
#include <cstdint>
#include <string>
#include <tuple>

#include "core/List.h"
#include "core/Nrbf/Codec.h"
#include "engine/Event.h"

class LevelInfo {
 public:
  // Stored members, in stored order.
  int32_t Index = 0;
  float _progress = 0;
  bool _isVideoUnlocked = false;
  bool _isUnlocked = false;
  Tarnwick::List<bool> _stars;

  // Raised with the level number when a level becomes unlocked (the attribution
  // milestones listen).
  static engine::Event<int> Unlocked;

  // The file of level index.
  static std::string DataPath(int index);
  // The stored record, or the default one (saved at once) when there is none. A file
  // that does not decode is kept aside by the record reader and replaced by the default.
  static LevelInfo Load(int index);
  static void Save(const LevelInfo& data);
  // Level 1 open, every other level locked by both flags, no stars, no progress.
  static LevelInfo Default(int index);

  float Progress() const { return _progress; }
  // Keeps only a larger value.
  void SetProgress(float value);
  const Tarnwick::List<bool>& Stars() const { return _stars; }
  void SetStars(Tarnwick::List<bool> stars);
  bool IsVideoUnlocked() const { return _isVideoUnlocked; }
  void SetIsVideoUnlocked(bool value);
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool value);
  bool CanPlay() const { return _isVideoUnlocked && _isUnlocked; }

  static constexpr int kStarsCount = 3;
};

template <>
struct Tarnwick::Nrbf::ClassTraits<LevelInfo> {
  static constexpr const char* Name = "LevelInfo";
  static constexpr auto Fields =
      std::make_tuple(Field("Index", &LevelInfo::Index), Field("_progress", &LevelInfo::_progress),
                      Field("_isVideoUnlocked", &LevelInfo::_isVideoUnlocked),
                      Field("_isUnlocked", &LevelInfo::_isUnlocked), Field("_stars", &LevelInfo::_stars));
};
