#include "gameplay/progress/LevelInfo.h"

#include "core/RecordFile.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"
#include "platform/analytics/MilestoneTracker.h"

engine::Event<int> LevelInfo::Unlocked{"LevelInfo.Unlocked"};

std::string LevelInfo::DataPath(int index) {
  return engine::Application::persistentDataPath() + "/Data/Levels/" + std::to_string(index) + ".bin";
}

LevelInfo LevelInfo::Default(int index) {
  LevelInfo info;
  info.Index = index;
  for (int i = 0; i < kStarsCount; ++i) info._stars.Add(false);
  info._isUnlocked = info._isVideoUnlocked = index == 1;
  return info;
}

LevelInfo LevelInfo::Load(int index) {
  const std::string root = engine::Application::persistentDataPath();
  engine::File::CreateDirectories(root + "/Data");
  engine::File::CreateDirectories(root + "/Data/Levels");
  std::optional<LevelInfo> stored = Tarnwick::RecordFile::Load<LevelInfo>(DataPath(index));
  if (!stored) {
    LevelInfo fresh = Default(index);
    Save(fresh);
    return fresh;
  }
  // The record is saved under its own Index: a file holding another level's number
  // would otherwise overwrite that level's file on the next change.
  if (stored->Index != index) {
    engine::Log::Warning(engine::Str("[LevelInfo] ", DataPath(index), " holds level ", stored->Index,
                                     "; read as level ", index));
    stored->Index = index;
  }
  // Every star place must exist for the merge of a run's stars; a missing one was not taken.
  while (stored->_stars.Count() < static_cast<size_t>(kStarsCount)) stored->_stars.Add(false);
  return *stored;
}

void LevelInfo::Save(const LevelInfo& data) {
  Tarnwick::RecordFile::Save(DataPath(data.Index), data);
}

void LevelInfo::SetProgress(float value) {
  if (value <= _progress) return;
  _progress = value;
  Save(*this);
}

void LevelInfo::SetStars(Tarnwick::List<bool> stars) {
  _stars = std::move(stars);
  Save(*this);
}

void LevelInfo::SetIsVideoUnlocked(bool value) {
  if (value == _isVideoUnlocked) return;
  _isVideoUnlocked = value;
  Save(*this);
}

void LevelInfo::SetIsUnlocked(bool value) {
  if (value == _isUnlocked) return;
  _isUnlocked = value;
  Save(*this);
  if (!value) return;
  MilestoneTracker::LevelUnlocked(Index);
  Unlocked(Index);
}
