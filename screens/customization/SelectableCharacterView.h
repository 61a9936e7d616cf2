#pragma once
// The lives strip under a carousel character: its hearts (permanent, restorable, still
// coming back) and one label that shows the restore countdown, or "new" in green for a
// character not yet played once its lives are full.
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "meta/LivesIndicator.h"
#include "text/component/Text.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class CharacterManager;
class CharacterLives;

class SelectableCharacterView final : public Tarnwick::UI::Element, public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "SelectableCharacterView"; }

  engine::Vector2 _size{2.7f, 1};
  engine::Handle<engine::GameObject> _container;
  engine::Handle<Tarnwick::UI::Text> _timerText;
  std::vector<engine::Handle<LivesIndicator>> LivesList;

  CharacterLives* LivesManager() const;
  CharacterManager* Manager() const { return _manager; }

  void Init(CharacterManager& data);
  void UpdateView();
  void TickTimer(float seconds);
  void IsNewSetActive(bool active);
  void OnReleased() override;
  void OnDestroy() override;

  // "mm:ss" of the seconds: the minutes of the hour, so a wait over an hour wraps.
  static std::string FormatCountdown(float seconds);

 private:
  void ChangedLanguage();
  void Unsubscribe();
  CharacterManager* _manager = nullptr;
  engine::Subscription _updated, _tick, _language;
};
