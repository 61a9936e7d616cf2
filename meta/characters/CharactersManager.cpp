/*
 * Keeps one CharacterManager per loaded record in a static map and passes changes on to the saved
 * records and to listeners. The setters compare first, so an equal value neither writes nor
 * raises; a real change goes into memory, then to storage, then out as an event. Usability reaches
 * the registry's event through a handler that Init attaches, while availability reaches it through
 * SetCharacterAvailable. GetCharacterData loads the registry itself when it is still empty.
 */
#include "meta/characters/CharactersManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "meta/characters/CharacterDataLoader.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/UnlockType.h"

engine::Event<> CharactersManager::Inited{"CharactersManager.Inited"};
engine::Event<CharacterType, bool> CharactersManager::AvailabilityChanged{
    "CharactersManager.AvailabilityChanged"};
engine::Event<CharacterType, bool> CharactersManager::UsabilityChanged{"CharactersManager.UsabilityChanged"};
engine::Event<CharacterType> CharactersManager::CurrentChanged{"CharactersManager.CurrentChanged"};
CharacterType CharactersManager::LastUnlocked = CharacterType::MusicBoy;
std::map<CharacterType, std::unique_ptr<CharacterManager>> CharactersManager::_characters;
CommonCharactersData CharactersManager::_commonData;
bool CharactersManager::_isNewCharacter = false;

// The catalogue entry is held by reference, so the catalogue has to outlive this object.
CharacterManager::CharacterManager(const CharacterData& data)
    : _data(data), _config(CharacterStorage::Instance().ConfigOf(data.Type)) {
  _level = std::make_unique<CharacterLevel>(_data, _config);
  _lives = std::make_unique<CharacterLives>(_data, _config);
  _roulette = std::make_unique<CharacterRoulette>(_data, _config);
  // A level-up recomputes the lives: the maximum rises, the missing count stays.
  _levelChanged = _level->Changed.Add([this] { _lives->Refresh(); });
}

// Tells this character's own listeners only. Unlocks go through
// CharactersManager::SetCharacterAvailable, which also sets LastUnlocked and raises the registry's
// event.
void CharacterManager::SetIsAvailable(bool value) {
  if (_data.IsAvailable == value) return;
  _data.IsAvailable = value;
  CharacterDataLoader::SaveCharacterData(_data);
  AvailabilityChanged.Raise(value);
}

void CharacterManager::SetIsUsed(bool value) {
  if (_data.IsUsed == value) return;
  _data.IsUsed = value;
  CharacterDataLoader::SaveCharacterData(_data);
  UsabilityChanged.Raise(value);
}

void CharacterManager::SetAdsWatched(int value) {
  if (_data.AdsWatched == value) return;
  if (_config.UnlockType() != UnlockCharacterType::VideoAd) return;
  _data.AdsWatched = value;
  // With a target of 3, the values 1 and 2 are just saved and 3 goes on to the unlock.
  if (value < _config.AdsToUnlock) {
    CharacterDataLoader::SaveCharacterData(_data);
    return;
  }
  // The count is already in _data, so the save that comes with the unlock writes count and flag
  // together.
  CharactersManager::SetCharacterAvailable(_data.Type, true);
  AnalyticsEvents::CharacterUnlocked(CharacterTypeName(_data.Type), UnlockTypeName(UnlockType::ByVideo));
}

void CharactersManager::Init() {
  if (IsInitialized()) {
    engine::Log::Error("[CharactersManager] Init called a second time; the characters are already loaded");
    return;
  }
  std::vector<CharacterData> records = CharacterDataLoader::LoadAllCharacters();
  for (const CharacterData& record : records) {
    auto manager = std::make_unique<CharacterManager>(record);
    const CharacterType type = record.Type;
    // The type is captured by value, because the handler outlives the loaded records.
    manager->UsabilityChanged.Add([type](bool used) { UsabilityChanged.Raise(type, used); });
    _characters.emplace(type, std::move(manager));
  }
  _commonData = CharacterDataLoader::LoadCommonData();
  // Raised last, so a handler can already read the characters and Current().
  Inited.Raise();
}

CharacterType CharactersManager::Current() {
  return _commonData.Current;
}

void CharactersManager::SetCurrent(CharacterType type) {
  CheckCharacterType(type, "CharactersManager::SetCurrent");
  if (type == _commonData.Current) return;
  _commonData.Current = type;
  CharacterDataLoader::SaveCommonData(_commonData);
  CurrentChanged.Raise(type);
}

CharacterManager& CharactersManager::GetCharacterData(CharacterType type) {
  CheckCharacterType(type, "CharactersManager::GetCharacterData");
  if (!IsInitialized()) {
    // A level run on its own (tests, tools) reaches the lives without the loading page.
    engine::Log::Warning("[CharactersManager] Characters used before Init; loading them now");
    Init();
  }
  return *_characters.at(type);
}

// In ascending order of type. The pointers stay owned by the registry, and the list is empty
// before Init, as nothing here triggers loading.
std::vector<CharacterManager*> CharactersManager::CharactersData() {
  std::vector<CharacterManager*> all;
  all.reserve(_characters.size());
  for (auto& [type, manager] : _characters) all.push_back(manager.get());
  return all;
}

int CharactersManager::AvailableCount() {
  int n = 0;
  for (auto& [type, manager] : _characters) n += manager->IsAvailable();
  return n;
}

void CharactersManager::SetCharacterAvailable(CharacterType type, bool isAvailable) {
  CharacterManager& manager = GetCharacterData(type);
  if (manager.IsAvailable() == isAvailable) return;
  // The character's own event fires inside this call, before LastUnlocked changes; handlers of the
  // registry's event below see the new value.
  manager.SetIsAvailable(isAvailable);
  if (isAvailable) LastUnlocked = type;
  AvailabilityChanged.Raise(type, isAvailable);
}

void CharactersManager::SetAvailabilityByType(UnlockCharacterType kind, bool isAvailable) {
  for (auto& [type, manager] : _characters) {
    if (kind != UnlockCharacterType::UnlockAll && manager->Config().UnlockType() != kind) continue;
    // Tested here as well as in SetCharacterAvailable, so that a subscription reports only the
    // characters it has just unlocked.
    if (manager->IsAvailable() == isAvailable) continue;
    SetCharacterAvailable(type, isAvailable);
    if (kind == UnlockCharacterType::Vip && isAvailable)
      AnalyticsEvents::CharacterUnlocked(CharacterTypeName(type), UnlockTypeName(UnlockType::BySubscription));
  }
}

void CharactersManager::ResetForTests() {
  // Kept alive, not destroyed: other statics (the run's lives bookkeeping) may still hold
  // one of them until they are told of the new ones.
  static std::vector<std::unique_ptr<CharacterManager>> retired;
  // Moving leaves null pointers in the map until clear(), after which IsInitialized is false and
  // Init may run again.
  for (auto& [type, manager] : _characters) retired.push_back(std::move(manager));
  _characters.clear();
  _commonData = {};
  _isNewCharacter = false;
  LastUnlocked = CharacterType::MusicBoy;
}
