/*
 * Draws one planet from the hard-mode controller's state and runs the portal that moves the
 * current mark between planets. Its check mark or number follows the level event by itself, while
 * the glow and the active picture change through SetActive, called by the map page or by a portal
 * tween that has run out. The figure is borrowed from CharacterTypeHelper and has to go back under
 * the type it was taken with, so each path that shows a figure first releases the one held.
 */
#include "screens/hardmode/GamePlusLevel.h"

#include <memory>

#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterTypeHelper.h"

void RegisterGamePlusLevel() {
  engine::EnumRegistry::Register<GamePlusLevel::PlanetSize>({{"Big", GamePlusLevel::PlanetSize::Big},
                                                             {"Medium", GamePlusLevel::PlanetSize::Medium},
                                                             {"Small", GamePlusLevel::PlanetSize::Small}});
  engine::ComponentRegistry::Register<GamePlusLevel>(
      "GamePlusLevel", [](engine::FieldTable<GamePlusLevel>& t) {
        t.Field("_levelIndex", &GamePlusLevel::_levelIndex)
            .Field("_selectContainer", &GamePlusLevel::_selectContainer)
            .Field("_shine", &GamePlusLevel::_shine)
            .Field("_checkSprite", &GamePlusLevel::_checkSprite)
            .Field("_planetSprite", &GamePlusLevel::_planetSprite)
            .Field("_numberText", &GamePlusLevel::_numberText)
            .Field("_size", &GamePlusLevel::_size)
            .Field("_portalSprite", &GamePlusLevel::_portalSprite)
            .Field("_animator", &GamePlusLevel::_animator);
      });
}

namespace {
// The whole subtree is walked because a layer is set on one object at a time; a null transform
// ends the walk.
void SetLayerDeep(engine::Transform* t, int layer) {
  if (!t) return;
  t->gameObject()->SetLayer(layer);
  for (int i = 0; i < t->childCount(); ++i) SetLayerDeep(t->GetChild(i), layer);
}
}  // namespace

// The return after the switch catches a number that is no member of the enum and treats it as
// Medium.
const char* GamePlusLevel::SizeName(PlanetSize size) {
  switch (size) {
    case PlanetSize::Big:
      return "Big";
    case PlanetSize::Medium:
      return "Medium";
    case PlanetSize::Small:
      return "Small";
  }
  return "Medium";
}

// Small with active true gives "GamePlus/Planet/Small_active".
std::string GamePlusLevel::PlanetSpriteName(bool active) const {
  return std::string("GamePlus/Planet/") + SizeName(_size) + (active ? "_active" : "_inactive");
}

void GamePlusLevel::Awake() {
  Element::Awake();
  // The handlers hold a handle and not this, so an event that comes after the planet is gone finds
  // null and does nothing.
  engine::Handle<GamePlusLevel> self(this);
  _characterSub = GamePlusController::CharacterChanged.Add([self] {
    if (GamePlusLevel* l = self.Get()) l->OnCharacterChanged();
  });
  _levelSub = GamePlusController::LevelChanged.Add([self] {
    if (GamePlusLevel* l = self.Get()) l->OnLevelChanged();
  });
  // Called by hand once, since the event tells only of later changes and the mark must fit the
  // level the run already has.
  OnLevelChanged();
  if (engine::GameObject* shine = _shine.Get()) shine->SetActive(false);
  if (engine::SimpleSprite* planet = _planetSprite.Get()) planet->SetSprite(PlanetSpriteName(false));
  HidePortal();
}

void GamePlusLevel::OnDestroy() {
  GamePlusController::CharacterChanged.Remove(_characterSub);
  GamePlusController::LevelChanged.Remove(_levelSub);
  Element::OnDestroy();
}

void GamePlusLevel::OnLevelChanged() {
  // Strictly less: with the run on planet 4, planets 1 to 3 show the check, and 4 and later show
  // their number.
  const bool passed = _levelIndex < GamePlusController::CurrentLevel();
  if (engine::SimpleSprite* check = _checkSprite.Get()) check->gameObject()->SetActive(passed);
  if (Tarnwick::UI::Text* number = _numberText.Get()) number->gameObject()->SetActive(!passed);
}

void GamePlusLevel::OnCharacterChanged() {
  // The old figure goes back even when this planet is not the current one; only the current planet
  // takes a new one.
  ReleaseCharacter();
  if (_levelIndex == GamePlusController::CurrentLevel()) ShowCharacter();
}

void GamePlusLevel::SetActive(bool active) {
  if (engine::GameObject* shine = _shine.Get()) shine->SetActive(active);
  if (engine::SimpleSprite* planet = _planetSprite.Get()) planet->SetSprite(PlanetSpriteName(active));
  IsActive = active;
  // Releasing first keeps a second SetActive(true) in a row from losing track of a borrowed view.
  ReleaseCharacter();
  if (active) ShowCharacter();
}

// Callers release beforehand, because the held view is overwritten here.
void GamePlusLevel::ShowCharacter() {
  engine::GameObject* container = _selectContainer.Get();
  if (!container) return;
  const CharacterType type = GamePlusController::CurrentCharacter();
  CharacterView* view = nullptr;
  try {
    view = CharacterTypeHelper::GetCharacter(type);
  } catch (const std::out_of_range&) {
    return;  // a saved code outside the catalogue: the planet stays empty
  }
  if (!view) return;
  _characterView = view;
  // Kept beside the view, as the controller may name another character by the time this one is
  // returned.
  _characterType = type;
  engine::Transform* t = view->transform();
  t->SetParent(container->transform(), false);
  SetLayerDeep(t, gameObject()->layer());
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({kCharacterScale, kCharacterScale, 1});
  if (engine::GameObject* shadow = view->Shadow()) shadow->SetActive(false);
  // A still figure: the run has not started yet.
  if (engine::SpriteAnimator* animator = view->Animator()) animator->Pause();
}

void GamePlusLevel::ReleaseCharacter() {
  CharacterView* view = _characterView.Get();
  // The handle is cleared before the view is returned, so a repeated call finds nothing to give
  // back.
  _characterView = nullptr;
  if (view) CharacterTypeHelper::ReleaseCharacter(_characterType, view);
}

void GamePlusLevel::ShowPortal(float scale) {
  engine::SimpleSprite* portal = _portalSprite.Get();
  if (!portal) return;
  portal->gameObject()->SetActive(true);
  portal->transform()->SetLocalScale({scale, scale, 1});
  if (engine::SpriteAnimator* a = _animator.Get()) a->Play();
}

void GamePlusLevel::HidePortal() {
  if (engine::SimpleSprite* portal = _portalSprite.Get()) {
    portal->gameObject()->SetActive(false);
    // A finished tween leaves the portal turned by 540 degrees, which is half a turn off upright,
    // so the rotation is reset for the next showing.
    portal->transform()->SetLocalRotation(engine::Quaternion::identity());
  }
  if (engine::SpriteAnimator* a = _animator.Get()) a->Pause();
}

engine::Tween GamePlusLevel::PortalTween(float from, float to, bool opening) {
  engine::Handle<GamePlusLevel> self(this);
  // The progress lives in a shared float because both lambdas use it after this method has
  // returned.
  auto t = std::make_shared<float>(0.0f);
  engine::Tween tween =
      engine::Tweens::To([t] { return *t; },
                         [self, t, from, to](float v) {
                           *t = v;
                           GamePlusLevel* l = self.Get();
                           if (!l) return;
                           if (engine::SimpleSprite* portal = l->_portalSprite.Get()) {
                             // Closing runs from 1 to 0: at v = 0.25 the scale is 0.75 and the
                             // turn is -135 degrees.
                             const float s = from + (to - from) * v;
                             portal->transform()->SetLocalScale({s, s, 1});
                             // The portal turns as it opens or closes.
                             portal->transform()->SetLocalEulerAngles({0, 0, -360.0f * kPortalTurns * v});
                           }
                         },
                         1.0f, kPortalTime);
  tween.SetEase(opening ? engine::Ease::OutSine : engine::Ease::InSine);
  // This waits for the tween's own start: the page builds the whole sequence at once, and the next
  // planet's portal must stay hidden through the steps before it.
  tween.OnStart([self, from, opening] {
    GamePlusLevel* l = self.Get();
    if (!l) return;
    l->ShowPortal(from);
    if (!opening) l->ReleaseCharacter();
  });
  tween.OnComplete([self, opening] {
    GamePlusLevel* l = self.Get();
    if (!l) return;
    l->HidePortal();
    // IsActive changes only here at the end, true after opening and false after closing.
    l->SetActive(opening);
  });
  return tween;
}

engine::Tween GamePlusLevel::OutAnimation() {
  return PortalTween(1, 0, false);
}

engine::Tween GamePlusLevel::InAnimation() {
  return PortalTween(0, 1, true);
}
