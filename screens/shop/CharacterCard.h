#pragma once
// The character a pack or a follow reward brings, drawn from the characters' pool under
// an anchor of a popup, with its name; taken back to the pool when cleared.
#include <string>

#include "core/CharacterType.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "meta/CharacterView.h"
#include "text/component/Text.h"

class CharacterCard {
 public:
  // Shows `type` under `anchor` on `layer`; a previous character goes back first. Before
  // the characters are loaded only the name shows.
  void Show(engine::Transform* anchor, Tarnwick::UI::Text* name, CharacterType type, int layer,
            const std::string& caption);
  void Clear();
  bool IsShown() const { return _view.Get() != nullptr; }
  CharacterType Type() const { return _type; }

 private:
  engine::Handle<CharacterView> _view;
  CharacterType _type = CharacterType::MusicBoy;
};
