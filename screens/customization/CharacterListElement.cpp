/*
 * Dresses a pooled carousel cell with a character's drawing and an optional strip, and keeps both
 * in step with that character's manager. Init borrows the parts and subscribes to availability and
 * usability; the handlers then switch between silhouette and full colour and set or clear the
 * "new" mark. OnReleased undoes all this in turn, so a cell must pass through it before Init is
 * called again.
 */
#include "screens/customization/CharacterListElement.h"

#include "core/Extensions/ObjectExtensions.h"
#include "engine/Template.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "meta/characters/CharactersManager.h"
#include "ui/core/Recycler.h"

using Tarnwick::Extensions::Engine::ObjectExtensions;

void RegisterCharacterListElement() {
  engine::ComponentRegistry::Register<CharacterListElement>(
      "CharacterListElement", [](engine::FieldTable<CharacterListElement>& t) {
        t.Field("_size", &CharacterListElement::_size)
            .Field("_useAutoSize", &CharacterListElement::_useAutoSize);
      });
}

CharacterListElement* CharacterListElement::Init(CharacterType type, bool initIndicators) {
  Type = type;
  Character = CharacterTypeHelper::GetCharacter(type);
  _view = Character;
  // Drawing and strip take the cell's own layer, so the caller must set that layer before calling
  // Init.
  const int layer = gameObject()->layer();
  if (Character) {
    ObjectExtensions::SetLayer(Character->gameObject(), layer);
    if (engine::GameObject* shadow = Character->Shadow()) shadow->SetActive(true);
    Character->transform()->SetParent(transform(), false);
    Character->transform()->SetLocalPosition({0, 0, 0});
    // A pooled drawing can come back enlarged, since the unlock animation in CustomizationGUI
    // leaves it at 1.1.
    Character->transform()->SetLocalScale({1, 1, 1});
    Character->gameObject()->SetActive(true);
  }
  if (initIndicators && !_selectableCharacterView) {
    if (auto* strip = Tarnwick::UI::Recycler::Get<SelectableCharacterView>()) {
      _selectableCharacterView = strip;
      strip->transform()->SetParent(transform(), false);
      ObjectExtensions::SetLayer(strip->gameObject(), layer);
      strip->gameObject()->SetActive(true);
      strip->Init(CharactersManager::GetCharacterData(type));
    }
  }
  _manager = &CharactersManager::GetCharacterData(type);
  engine::Handle<CharacterListElement> self(this);
  _availability = _manager->AvailabilityChanged.Add([self](bool available) {
    if (auto* e = self.Get()) e->OnAvailabilityChanged(available);
  });
  _usability = _manager->UsabilityChanged.Add([self](bool used) {
    if (auto* e = self.Get()) e->OnUsabilityChanged(used);
  });
  _visible = true;
  return this;
}

void CharacterListElement::MarkIsNew(bool active) {
  if (auto* strip = _selectableCharacterView.Get()) strip->IsNewSetActive(active);
}

void CharacterListElement::OnAvailabilityChanged(bool isAvailable) {
  MarkIsNew(isAvailable);
  if (isAvailable)
    RestoreColors();
  else
    BlackColor();
}

// Being used clears the mark; the opposite change leaves it as it is.
void CharacterListElement::OnUsabilityChanged(bool isUsed) {
  if (isUsed) MarkIsNew(false);
}

void CharacterListElement::SetAnimatorEnabled(bool enabled) {
  if (CharacterView* v = _view.Get())
    if (auto* a = v->Animator()) a->SetEnabled(enabled);
}

void CharacterListElement::RestoreColors() {
  if (CharacterView* v = _view.Get()) v->RestoreColors();
  SetAnimatorEnabled(true);
}

void CharacterListElement::BlackColor() {
  CharacterView* v = _view.Get();
  if (!v) return;
  v->BlackColor();
  SetAnimatorEnabled(false);
}

// Hides the drawing through its renderers and leaves its object active, while the strip is
// switched off as a whole. The early return relies on _visible matching what is on screen.
void CharacterListElement::SetVisible(bool isActive) {
  if (_visible == isActive) return;
  _visible = isActive;
  if (CharacterView* v = _view.Get())
    for (auto& r : v->Renderers)
      if (auto* renderer = r.Get()) renderer->SetEnabled(isActive);
  if (auto* strip = _selectableCharacterView.Get()) strip->gameObject()->SetActive(isActive);
}

// May be called repeatedly: a null _manager means there is nothing to remove, so OnDestroy after
// OnReleased does no harm.
void CharacterListElement::Unsubscribe() {
  if (_manager) {
    _manager->AvailabilityChanged.Remove(_availability);
    _manager->UsabilityChanged.Remove(_usability);
  }
  _availability = {};
  _usability = {};
  _manager = nullptr;
}

void CharacterListElement::OnReleased() {
  if (gameObject()->layer() != 0) ObjectExtensions::SetLayer(gameObject(), 0);
  // Comes before the parts are given back, so no character event reaches a cell that has already
  // lost its drawing.
  Unsubscribe();
  if (auto* strip = _selectableCharacterView.Get()) Tarnwick::UI::Recycler::Release(strip);
  _selectableCharacterView = {};
  // The drawing is returned under Type, which therefore must not change while the cell holds it.
  // The handle is used here because Character is a raw pointer and would not show that the drawing
  // was destroyed.
  if (CharacterView* v = _view.Get()) CharacterTypeHelper::ReleaseCharacter(Type, v);
  _view = {};
  Character = nullptr;
  _visible = true;
  SetScale({1, 1, 1});
}

void CharacterListElement::OnDestroy() {
  Unsubscribe();
}
