#pragma once
// A catalogue of the 26 characters made in the test, with one level each and no lives
// unless given, installed in place of the game's asset; the characters load from it afresh.
#include <memory>

#include "meta/characters/CharacterStorage.h"
#include "meta/characters/CharactersManager.h"

namespace testing_support {

class CharacterCatalogue {
 public:
  CharacterCatalogue() : storage_(std::make_shared<CharacterStorage>()) {
    for (int i = 0; i < kCharacterTypeCount; ++i) {
      CharacterConfig c;
      c.Type = static_cast<CharacterType>(i);
      c.UpgradeData.push_back({});
      storage_->Storage.push_back(c);
    }
  }
  // Gives a character these lives and reloads the characters from the catalogue.
  void SetLives(CharacterType t, int permanent, int restorable) {
    CharacterConfig& entry = storage_->Storage[static_cast<size_t>(t)];
    entry.CountPermanentLives = permanent;
    entry.CountRestoreLives = restorable;
    Install();
  }
  void Install() {
    CharactersManager::ResetForTests();
    CharacterStorage::SetInstance(storage_);
    CharactersManager::Init();
  }
  // Back to the game's own catalogue, nothing loaded.
  static void Uninstall() {
    CharactersManager::ResetForTests();
    CharacterStorage::SetInstance(nullptr);
  }

 private:
  std::shared_ptr<CharacterStorage> storage_;
};

}  // namespace testing_support
