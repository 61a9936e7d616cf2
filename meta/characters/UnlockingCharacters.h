#pragma once
// Unlocks the character that rewards completing a level, announcing it with a sound and a
// movement of the scene's info bar. The end-of-level popup calls UnlockLevel when a run
// was completed.
#include "core/CharacterType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UnlockingCharacters : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "UnlockingCharacters"; }

  // The bar that moves when a character is unlocked (a scene object).
  engine::Handle<engine::GameObject> infobar;

  // The component of the loaded scene; null while no scene holds one, and an unlock then
  // goes ahead unannounced.
  static UnlockingCharacters* Instance;

  // `index` is the completed level's number. The first catalogue entry that rewards that
  // level is unlocked, if it is not held yet; later entries for the same level never are.
  static void UnlockLevel(int index);
  static void UnlockCharacter(CharacterType type);
  // Every locked character, without announcement or analytics.
  static void UnlockAllCharacters();

  // The sound, then after 2 s the info bar rises to local y 10 over 12 s.
  void Show();

  void Awake() override;
  void OnDestroy() override;
};
