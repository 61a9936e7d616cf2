#pragma once
// One planet of the hard-mode map: its picture by size and state, its number or check
// mark, the glow and the run's character while it is the current planet, and the portal
// that closes on it and opens on the next when the run moves on.
#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tween.h"
#include "meta/CharacterView.h"
#include "text/component/Text.h"
#include "ui/core/Element.h"

class GamePlusLevel final : public Tarnwick::UI::Element {
 public:
  enum class PlanetSize { Big = 0, Medium = 1, Small = 2 };
  static const char* SizeName(PlanetSize size);
  static constexpr float kPortalTime = 1.5f;
  static constexpr float kCharacterScale = 0.6f;
  static constexpr float kPortalTurns = 1.5f;

  const char* TypeName() const override { return "GamePlusLevel"; }

  int _levelIndex = 1;
  engine::Handle<engine::GameObject> _selectContainer;
  engine::Handle<engine::GameObject> _shine;
  engine::Handle<engine::SimpleSprite> _checkSprite;
  engine::Handle<engine::SimpleSprite> _planetSprite;
  engine::Handle<Tarnwick::UI::Text> _numberText;
  PlanetSize _size = PlanetSize::Medium;
  engine::Handle<engine::SimpleSprite> _portalSprite;
  engine::Handle<engine::SpriteAnimator> _animator;

  bool IsActive = false;
  int Index() const { return _levelIndex; }
  // "GamePlus/Planet/Big_active" and the like.
  std::string PlanetSpriteName(bool active) const;

  void SetActive(bool active);
  // The portal closing on this planet, its character gone, then the planet not current.
  engine::Tween OutAnimation();
  // The portal opening on this planet, then the planet current with the character on it.
  engine::Tween InAnimation();
  CharacterView* Character() const { return _characterView.Get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLevelChanged();
  void OnCharacterChanged();
  void ShowCharacter();
  void ReleaseCharacter();
  void ShowPortal(float scale);
  void HidePortal();
  engine::Tween PortalTween(float from, float to, bool opening);

  engine::Handle<CharacterView> _characterView;
  CharacterType _characterType = CharacterType::MusicBoy;
  engine::Subscription _levelSub, _characterSub;
};
