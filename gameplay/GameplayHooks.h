#pragma once
// Gameplay's hook table: everything the run and the level map ask of the screens above.
// The start-up wiring fills it; an empty hook does what its comment says, so gameplay
// also runs on its own (tests, tools). Some entries stand for parts not built yet that
// will sit below gameplay (the character catalogue in meta): once
// those exist the callers call them directly and the entries go.
#include <functional>
#include <string>

#include "core/CharacterType.h"
#include "engine/GameObject.h"

struct GameplayHooks {
  // --- the run ---
  // GamePage::ChangeCharacterPopupEnable: shows or hides the in-level characters button.
  // Empty: nothing.
  std::function<void(bool enable)> ChangeCharacterPopupEnable;
  // Opens the character choice popup over the level after a replay; its closing starts
  // the run. Empty: the start button comes back at once, so the player starts by a tap.
  std::function<void()> ShowChangeCharactersPopup;

  // --- the level map ---
  // MainPage::SetPlayButtonText(animated). Empty: nothing.
  std::function<void(bool animated)> SetPlayButtonText;
  // StarsViewController::ShowStars(count) / HideStars() on a node's star display.
  std::function<void(engine::GameObject* display, int count)> ShowStars;
  std::function<void(engine::GameObject* display)> HideStars;
  // Whether a character is available (empty: yes).
  std::function<bool(CharacterType)> IsCharacterAvailable;
  // A pooled character figure (empty: none) and its return to the pool.
  std::function<engine::GameObject*(CharacterType)> GetCharacter;
  std::function<void(CharacterType, engine::GameObject* view)> ReleaseCharacter;
  // Readies a figure to stand on the map: shadow hidden, drawn in its own colours
  // (available) or as a silhouette, animator still.
  std::function<void(engine::GameObject* view, bool available)> PaintCharacter;
  // PageManager::Open<GamePage> with "LevelIndex" = levelIndex.
  std::function<void(int levelIndex)> OpenGamePage;

  // The process's one table.
  static GameplayHooks& Get();
};
