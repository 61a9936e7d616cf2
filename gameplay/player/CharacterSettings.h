#pragma once
// The worn character's colours on the runner: the shared character texture is repainted so
// that each template colour of the catalogue takes the character's own colour, and put back
// when the runner lets the character go.
#include <memory>

#include "core/CharacterType.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "gameplay/effects/TileMapColors.h"
#include "ui/core/Element.h"

class CharacterView;

class CharacterSettings : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "CharacterSettings"; }

  std::shared_ptr<engine::gfx::Material> _currentMaterial;
  // The material's main texture as loaded, before any repaint.
  std::shared_ptr<engine::gfx::Texture> _texture;
  bool _inited = false;
  ::TileMapColors TileMapColors;
  CharacterType _type = CharacterType::MusicBoy;

  // Takes the view's character: starts its effects and repaints the shared texture.
  void Init(CharacterView* view);
  // The catalogue's template colours in, the character's current colour set out.
  void InitColors();
  void ChangeCharacterColors();
  void RestoreTexture();

  void OnEnable() override;
  void OnDisable() override;
};
