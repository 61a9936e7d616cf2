#pragma once
// A character card: the character dressed as at one upgrade level, its row of hearts and,
// when the card has one, the level's label. The upgrade popup shows two side by side.
#include <vector>

#include "core/CharacterType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "meta/CharacterView.h"
#include "meta/LivesIndicator.h"
#include "text/component/Text.h"

class CharacterConfig;

class LevelInfoContainer final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "LevelInfoContainer"; }
  static constexpr float Spacing = 0.15f;

  engine::Handle<Tarnwick::UI::Text> _levelText;
  engine::Vector2 _size{2.7f, 1};
  engine::Handle<engine::GameObject> _container;
  std::vector<engine::Handle<LivesIndicator>> LivesList;

  CharacterView* Skin() const { return _skin.Get(); }

  LivesIndicator* GetLivesIndicator();
  void InitLives(int count, LivesStatus status);
  // The character as at `level`: its skin, its permanent hearts and the restorable hearts
  // the levels up to it give.
  void Init(const CharacterConfig& config, int level);
  // The character as it is now, with its base lives and no level label.
  void SetCharacter(CharacterType type);
  void Clear();
  void OnDestroy() override { Clear(); }

 private:
  void ShowView(CharacterType type);
  engine::Handle<CharacterView> _skin;
  CharacterType _skinType = CharacterType::MusicBoy;
};
