/*
 * Borrows a character view from the pool, dresses it for a popup and hands it back; _view and
 * _type together record what is on loan.
 */
#include "screens/shop/CharacterCard.h"

#include "core/Extensions/ObjectExtensions.h"
#include "engine/Log.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterTypeHelper.h"

void CharacterCard::Show(engine::Transform* anchor, Tarnwick::UI::Text* name, CharacterType type, int layer,
                         const std::string& caption) {
  // Must run before _type is overwritten, since the old view is released under its old type.
  Clear();
  if (name) name->SetValue(caption);
  if (!anchor) return;
  CharacterView* view = nullptr;
  try {
    view = CharacterTypeHelper::GetCharacter(type);
  } catch (const std::exception& e) {
    engine::Log::Warning(engine::Str("[CharacterCard] no view of ", CharacterTypeName(type), ": ", e.what()));
  }
  // Clear has already emptied _view, so IsShown reports false from here.
  if (!view) return;
  _type = type;
  _view = engine::Handle<CharacterView>(view);
  view->transform()->SetParent(anchor, false);
  view->transform()->SetLocalPosition({0, 0, -0.5f});
  view->transform()->SetLocalScale({1, 1, 1});
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(view->gameObject(), layer);
  if (auto* shadow = view->Shadow()) shadow->SetActive(false);
  view->SetAnimation("Idle");
}

// A view that no longer exists is not released, and a repeated call finds an empty handle and does
// nothing.
void CharacterCard::Clear() {
  if (CharacterView* view = _view.Get()) CharacterTypeHelper::ReleaseCharacter(_type, view);
  _view = {};
}
