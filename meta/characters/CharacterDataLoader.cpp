/*
 * Loads and saves one record file per character, plus one for the current choice, in a shared data
 * folder. A load reads the file, checks that its content fits, and falls back on a default record,
 * which it writes out at once. A character's level is also brought into the catalogue's range.
 * Saving picks the file from the record's own type, so the type must be right before a record is
 * handed out.
 */
#include "meta/characters/CharacterDataLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/RecordFile.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"
#include "meta/characters/CharacterStorage.h"

namespace {

// A decoded file can hold any number as its type, so the code is checked before it is used as a
// character.
bool IsCharacter(CharacterType type) {
  const auto code = static_cast<int32_t>(type);
  return code >= 0 && code < kCharacterTypeCount;
}

// A record that decoded but can't be this file's: kept aside like one that did not decode.
void KeepAside(const std::string& path, const std::string& what, const std::string& reason) {
  if (std::optional<std::string> aside = engine::File::MoveAsideCorrupt(path)) {
    engine::Log::Error(engine::Str("[CharacterDataLoader] ", path, " (", what, ") ", reason, "; kept as ",
                                   *aside, ", starting from the default record"));
  } else {
    engine::Log::Error(engine::Str("[CharacterDataLoader] ", path, " (", what, ") ", reason,
                                   " and could not be moved aside; starting from the default record"));
  }
}

// Reads one file; nothing for a missing one and for one that could not be used, which
// RecordFile has logged and kept aside (or left in place when it could not be read).
template <typename T>
std::optional<T> Read(const std::string& path, const std::string& what) {
  // Asked before loading, because a bad file may be moved aside by the load and would then look
  // like one that was never there.
  const bool existed = engine::File::Exists(path);
  std::optional<T> record = Tarnwick::RecordFile::Load<T>(path);
  if (!record && existed)
    engine::Log::Error(engine::Str("[CharacterDataLoader] The save of ", what, " (", path,
                                   ") could not be used; ", what, " starts from its default record"));
  return record;
}

}  // namespace

std::string CharacterDataLoader::DataFolder() {
  return engine::Application::persistentDataPath() + "/Data";
}

std::string CharacterDataLoader::CharacterPath(CharacterType type) {
  CheckCharacterType(type, "CharacterDataLoader::CharacterPath");
  return DataFolder() + "/" + CharacterTypeName(type) + ".bin";
}

std::string CharacterDataLoader::CommonPath() {
  return DataFolder() + "/Common.bin";
}

// LivesRestoreEndTime, IsUsed and AdsWatched keep the struct's initial values; the roulette end is
// set to the current time.
CharacterData CharacterDataLoader::DefaultRecord(CharacterType type) {
  CharacterData data;
  data.Type = type;
  data.IsAvailable = CharacterStorage::IsDefaultCharacter(type);
  data.RouletteEndTime = TimeManager::CurrentTime();
  data.Level = 1;
  return data;
}

// Loaded in order of the type codes, so a record's index in the result equals its character's
// code.
std::vector<CharacterData> CharacterDataLoader::LoadAllCharacters() {
  std::vector<CharacterData> all;
  all.reserve(kCharacterTypeCount);
  for (int i = 0; i < kCharacterTypeCount; ++i)
    all.push_back(LoadCharacterData(static_cast<CharacterType>(i)));
  return all;
}

CharacterData CharacterDataLoader::LoadCharacterData(CharacterType type) {
  const std::string path = CharacterPath(type);  // refuses a type that is no character
  const std::string name = CharacterTypeName(type);
  // ClearData removes this folder, so each load makes sure it exists.
  engine::File::CreateDirectories(DataFolder());
  std::optional<CharacterData> data = Read<CharacterData>(path, name);
  // A file copied under another character's name decodes well but carries the wrong type. Kept, it
  // would later be saved over that other character's file, since the path follows data.Type.
  if (data && data->Type != type) {
    KeepAside(path, name,
              IsCharacter(data->Type) ? "holds the record of " + CharacterTypeName(data->Type)
                                      : "holds type " + std::to_string(static_cast<int32_t>(data->Type)) +
                                            ", which is not a character");
    data.reset();
  }
  if (!data) {
    data = DefaultRecord(type);
    // Written at once so the next load finds a file. The result is not checked: the default is
    // returned even when saving fails.
    SaveCharacterData(*data);
    return *data;
  }
  // A level the catalogue does not have (it may have lost levels since) would have no
  // level entry: the nearest one it has is kept.
  const int max = CharacterStorage::Instance().ConfigOf(type).MaxLevel();
  if (data->Level < 1 || data->Level > max) {
    // With a top level of 5, a stored 9 becomes 5 and a stored 0 becomes 1. std::clamp needs max
    // to be at least 1.
    const int32_t level = std::clamp<int32_t>(data->Level, 1, max);
    engine::Log::Warning(engine::Str("[CharacterDataLoader] ", path, " (", name, ") holds level ",
                                     data->Level, ", outside 1 to ", max, "; using level ", level));
    data->Level = level;
    // Saved back so that the next load finds a valid level and does not warn again.
    SaveCharacterData(*data);
  }
  return *data;
}

CommonCharactersData CharacterDataLoader::LoadCommonData() {
  const std::string path = CommonPath();
  engine::File::CreateDirectories(DataFolder());
  std::optional<CommonCharactersData> data = Read<CommonCharactersData>(path, "the current character");
  if (data && !IsCharacter(data->Current)) {
    KeepAside(
        path, "the current character",
        "holds type " + std::to_string(static_cast<int32_t>(data->Current)) + ", which is not a character");
    data.reset();
  }
  if (!data) {
    data = CommonCharactersData{};
    // As with the characters, a missing or rejected choice is replaced on disk straight away, here
    // by MusicBoy.
    SaveCommonData(*data);
  }
  return *data;
}

bool CharacterDataLoader::SaveCharacterData(const CharacterData& data) {
  // CharacterPath both chooses the file and refuses a type that is no character.
  return Tarnwick::RecordFile::Save(CharacterPath(data.Type), data);
}

bool CharacterDataLoader::SaveCommonData(const CommonCharactersData& data) {
  // CommonPath does not depend on the type, so the check has to be made here.
  CheckCharacterType(data.Current, "CharacterDataLoader::SaveCommonData");
  return Tarnwick::RecordFile::Save(CommonPath(), data);
}

void CharacterDataLoader::ClearData() {
  std::error_code ec;
  // Takes the characters' files and the common one together. A folder that does not exist is no
  // error, and records already loaded into memory are not touched.
  std::filesystem::remove_all(DataFolder(), ec);
  if (ec)
    engine::Log::Error(
        engine::Str("[CharacterDataLoader] Could not delete ", DataFolder(), ": ", ec.message()));
}
