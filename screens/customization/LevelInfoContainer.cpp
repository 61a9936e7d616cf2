/*
 * Fills a character card by borrowing a character view and a set of hearts, and gives both back
 * when the card is refilled or destroyed. Init and SetCharacter follow the same path: clear, show
 * the view, dress it, add the hearts, then lay out the row. Clear has to come first, because
 * ShowView overwrites the record of which view is held.
 */
#include "screens/customization/LevelInfoContainer.h"

#include "core/Extensions/ObjectExtensions.h"
#include "engine/Template.h"
#include "meta/characters/CharacterStorage.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/LivesRow.h"
#include "text/catalogue/Texts.h"

using Tarnwick::Extensions::Engine::ObjectExtensions;

namespace {
// The list is positional, so its order has to follow the members of WearColors.
WearColors ToWear(const CustomCharacter& c) {
  return {c.TopWearColor,          c.TopWearShadowColor, c.TopSupWearColor, c.BottomWearColor,
          c.BottomWearShadowColor, c.BootsColor,         c.BootsShadowColor};
}
}  // namespace

void RegisterLevelInfoContainer() {
  engine::ComponentRegistry::Register<LevelInfoContainer>(
      "LevelInfoContainer", [](engine::FieldTable<LevelInfoContainer>& t) {
        t.Field("_levelText", &LevelInfoContainer::_levelText)
            .Field("_size", &LevelInfoContainer::_size)
            .Field("_container", &LevelInfoContainer::_container);
      });
}

LivesIndicator* LevelInfoContainer::GetLivesIndicator() {
  // Permanent is only the starting status; InitLives sets the wanted one straight after.
  return LivesRow::Take(_container.Get(), gameObject()->layer(), LivesStatus::Permanent, LivesList);
}

void LevelInfoContainer::InitLives(int count, LivesStatus status) {
  // A count of zero or less adds nothing, and a heart the pool cannot supply is skipped.
  for (int i = 0; i < count; ++i)
    if (LivesIndicator* heart = GetLivesIndicator()) heart->ChangeStatus(status);
}

void LevelInfoContainer::ShowView(CharacterType type) {
  CharacterView* view = CharacterTypeHelper::GetCharacter(type);
  _skin = view;
  // Kept beside the view because releasing it needs the type as well.
  _skinType = type;
  if (!view) return;
  // Passing false keeps the local values instead of the world ones; the lines below then reset
  // position and scale, so nothing from an earlier use of the view shifts the card.
  view->transform()->SetParent(transform(), false);
  view->transform()->SetLocalPosition({0, 0, 0});
  view->transform()->SetLocalScale({1, 1, 1});
  ObjectExtensions::SetLayer(view->gameObject(), gameObject()->layer());
  view->gameObject()->SetActive(true);
  if (auto* a = view->Animator()) a->SetEnabled(true);
}

void LevelInfoContainer::Init(const CharacterConfig& config, int level) {
  Clear();
  ShowView(config.Type);
  // Without a view the card still gets its hearts and label.
  if (CharacterView* view = _skin.Get()) {
    const CharacterLevelData& data = config.GetLevelData(level);
    view->SetSkin(data.IsSkin, ToWear(data.SkinColors));
  }
  InitLives(config.CountPermanentLives, LivesStatus::Permanent);
  InitLives(config.GetTotalRestoreLivesAtLevel(level), LivesStatus::Restore);
  // Runs after both kinds of hearts are in the list, since the spacing and the scale depend on the
  // whole row.
  LivesRow::Arrange(_container.Get(), _size.x, LivesList);
  if (auto* text = _levelText.Get()) {
    // Clear has hidden the label, so it is switched on again here; SetCharacter leaves it hidden.
    text->gameObject()->SetActive(true);
    text->SetValue(Texts::Messages::Level(level));
  }
}

void LevelInfoContainer::SetCharacter(CharacterType type) {
  Clear();
  ShowView(type);
  if (CharacterView* view = _skin.Get()) view->SetSkin();
  const CharacterConfig& config = CharactersManager::GetCharacterData(type).Config();
  InitLives(config.CountPermanentLives, LivesStatus::Permanent);
  InitLives(config.CountRestoreLives, LivesStatus::Restore);
  LivesRow::Arrange(_container.Get(), _size.x, LivesList);
}

void LevelInfoContainer::Clear() {
  if (CharacterView* view = _skin.Get()) CharacterTypeHelper::ReleaseCharacter(_skinType, view);
  // With the handle emptied, a second Clear does not release the same view twice.
  _skin = {};
  LivesRow::ReleaseAll(LivesList);
  if (auto* text = _levelText.Get()) text->gameObject()->SetActive(false);
}
