/*
 * Turns a completed level into an unlock: the catalogue is searched for the entry that rewards the
 * level, the scene's component announces it if one is loaded, and CharactersManager records it.
 * The static methods work without a component, which is needed only for the sound and the bar.
 */
#include "meta/characters/UnlockingCharacters.h"

#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/MetaHooks.h"
#include "meta/characters/CharactersManager.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/UnlockType.h"

UnlockingCharacters* UnlockingCharacters::Instance = nullptr;

void RegisterUnlockingCharacters() {
  engine::ComponentRegistry::Register<UnlockingCharacters>(
      "UnlockingCharacters",
      [](engine::FieldTable<UnlockingCharacters>& f) { f.Field("infobar", &UnlockingCharacters::infobar); });
}

void UnlockingCharacters::Awake() {
  Instance = this;
}

// If a newer component has already taken over Instance in its Awake, the older one leaves that
// pointer alone.
void UnlockingCharacters::OnDestroy() {
  // Left set, it would point at a destroyed object once its scene unloads.
  if (Instance == this) Instance = nullptr;
}

void UnlockingCharacters::UnlockLevel(int index) {
  for (const CharacterConfig& entry : CharacterStorage::Instance().Storage) {
    if (entry.UnlockType() != UnlockCharacterType::LevelCompleteReward || entry.UnlockLevel != index)
      continue;
    UnlockCharacter(entry.Type);
    return;
  }
}

void UnlockingCharacters::UnlockCharacter(CharacterType type) {
  // Completing the same level again stops here, so a held character is neither announced nor
  // reported twice.
  if (CharactersManager::IsCharacterAvailable(type)) return;
  if (Instance) Instance->Show();
  CharactersManager::SetCharacterAvailable(type, true);
  AnalyticsEvents::CharacterUnlocked(CharacterTypeName(type), UnlockTypeName(UnlockType::ByLevelComplete));
}

void UnlockingCharacters::UnlockAllCharacters() {
  CharactersManager::SetAvailabilityByType(UnlockCharacterType::UnlockAll, true);
}

void UnlockingCharacters::Show() {
  if (auto& play = MetaHooks::Get().PlayNewCharacterSound) play();
  engine::Transform* bar = infobar ? infobar->transform() : nullptr;
  // The sound has been started by now, so a scene without a bar still gets it.
  if (!bar) return;
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.AppendInterval(2.0f);
  sequence.Append(engine::TransformTweens::DOLocalMoveY(bar, 10.0f, 12.0f));
}
