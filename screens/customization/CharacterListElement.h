#pragma once
// One carousel cell: the pooled drawing of a character and, on request, its lives strip.
// It follows its character's availability (silhouette when locked, "new" when just
// unlocked) until it goes back to the pool.
#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "meta/CharacterView.h"
#include "screens/customization/SelectableCharacterView.h"
#include "ui/core/IRecyclable.h"
#include "ui/lists/ListElement.h"

class CharacterManager;

class CharacterListElement final : public Tarnwick::UI::ListElement, public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "CharacterListElement"; }

  CharacterView* Character = nullptr;
  CharacterType Type = CharacterType::MusicBoy;

  CharacterListElement* Init(CharacterType type, bool initIndicators);
  SelectableCharacterView* LivesStrip() const { return _selectableCharacterView.Get(); }
  CharacterManager* Manager() const { return _manager; }

  void MarkIsNew(bool active);
  void RestoreColors();
  void BlackColor();
  void SetVisible(bool isActive);
  bool IsVisible() const { return _visible; }
  void SetAnimatorEnabled(bool enabled);

  void OnReleased() override;
  void OnDestroy() override;

 private:
  void OnAvailabilityChanged(bool isAvailable);
  void OnUsabilityChanged(bool isUsed);
  void Unsubscribe();
  CharacterManager* _manager = nullptr;
  engine::Handle<SelectableCharacterView> _selectableCharacterView;
  engine::Handle<CharacterView> _view;
  engine::Subscription _availability, _usability;
  bool _visible = true;
};
