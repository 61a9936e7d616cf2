/*
 * Repaints the shared character material in the worn character's colours and can put the loaded
 * texture back. Init captures the texture, builds the colour lists and paints. Afterwards
 * disabling restores the texture and enabling paints again from the same lists.
 */
#include "gameplay/player/CharacterSettings.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Template.h"
#include "gameplay/effects/ChangeColors.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterStorage.h"
#include "meta/characters/CharactersManager.h"

namespace {
// The colour set has seven entries; a shorter template list would pair them wrongly.
constexpr size_t kColourSet = 7;
}  // namespace

void RegisterCharacterSettings() {
  engine::ComponentRegistry::Register<CharacterSettings>("CharacterSettings",
                                                         [](engine::FieldTable<CharacterSettings>&) {});
}

void CharacterSettings::Init(CharacterView* view) {
  if (!view) return;
  _type = view->Type();
  view->InitFx();
  _currentMaterial = CharacterStorage::MaleMaterial();
  // Must be read before any repaint. When characters change, RestoreTexture has to run before
  // Init, as in PlayerController::ChangeCharacter, or a painted texture would be kept as the
  // original.
  _texture = _currentMaterial ? _currentMaterial->mainTexture : nullptr;
  InitColors();
  // Set before the call below, which returns at once while it is false.
  _inited = true;
  ChangeCharacterColors();
}

void CharacterSettings::InitColors() {
  const std::vector<engine::Color>& defaults = CharacterStorage::Instance().DefaultColor;
  TileMapColors.IN_colors = defaults;
  if (defaults.size() < kColourSet)
    engine::Log::Warning(engine::Str("[Characters] The catalogue has ", defaults.size(),
                                     " template colours, not ", kColourSet,
                                     ": the runner's colours are repainted only in part"));
  // Slots the character does not fill stay transparent black. With 5 defaults there are still 7
  // slots; with 9 defaults and 7 own colours the last 2 stay clear.
  TileMapColors.OUT_colors.assign(std::max(defaults.size(), kColourSet), engine::Color(0, 0, 0, 0));
  const std::vector<engine::Color> own =
      CharactersManager::GetCharacterData(_type).LevelManager().CurrentColors().AsList();
  for (size_t i = 0; i < own.size() && i < TileMapColors.OUT_colors.size(); ++i)
    TileMapColors.OUT_colors[i] = own[i];
}

void CharacterSettings::ChangeCharacterColors() {
  if (!_inited || !_currentMaterial) return;
  // Paints from the kept original, so repeated calls do not build on an earlier repaint; a null
  // result leaves the material as it is.
  if (auto repainted = ChangeColors::ChangeTextureColorCharacter(_texture, TileMapColors))
    _currentMaterial->mainTexture = repainted;
}

void CharacterSettings::RestoreTexture() {
  if (_currentMaterial) _currentMaterial->mainTexture = _texture;
}

void CharacterSettings::OnEnable() {
  // Before Init there is no material, so an early enable does nothing.
  if (_currentMaterial) ChangeCharacterColors();
}

void CharacterSettings::OnDisable() {
  RestoreTexture();
}
