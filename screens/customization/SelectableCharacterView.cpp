/*
 * Keeps a strip of hearts and its label in step with one character's lives. Init binds the strip
 * to a manager and subscribes to its lives: an update rebuilds the whole row, while a timer tick
 * only rewrites the label. OnReleased ends that binding so the strip can be reused, but the
 * language subscription stays until the strip is destroyed.
 */
#include "screens/customization/SelectableCharacterView.h"

#include <cmath>
#include <cstdio>

#include "engine/Template.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/LivesRow.h"
#include "text/catalogue/Keys.h"
#include "text/catalogue/TextCatalogue.h"
#include "text/localization/LocalizedTexts.h"

using Tarnwick::Localization::TextCatalogue;

namespace {
const engine::Color kNewGreen{0.35f, 0.95f, 0.35f, 1};
}

void RegisterSelectableCharacterView() {
  engine::ComponentRegistry::Register<SelectableCharacterView>(
      "SelectableCharacterView", [](engine::FieldTable<SelectableCharacterView>& t) {
        t.Field("_size", &SelectableCharacterView::_size)
            .Field("_container", &SelectableCharacterView::_container)
            .Field("_timerText", &SelectableCharacterView::_timerText);
      });
}

CharacterLives* SelectableCharacterView::LivesManager() const {
  return _manager ? &_manager->LivesManager() : nullptr;
}

std::string SelectableCharacterView::FormatCountdown(float seconds) {
  // Rounds down and holds negative waits at zero: 59.9 gives "00:59", and 3725 gives 62 minutes,
  // shown as "02:05".
  const long total = std::lround(std::floor(std::max(0.0f, seconds)));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld", (total / 60) % 60, total % 60);
  return buf;
}

void SelectableCharacterView::Init(CharacterManager& data) {
  // A strip that is still bound drops its old subscriptions first, or the previous character's
  // updates would keep redrawing it.
  if (_manager) OnReleased();
  SetLocalPosition({0, 0, -2});
  // Set before UpdateView, which reaches the lives through this pointer.
  _manager = &data;
  // The callbacks hold a handle instead of this, so one that fires after the strip is gone does
  // nothing.
  engine::Handle<SelectableCharacterView> self(this);
  CharacterLives& lives = data.LivesManager();
  _updated = lives.Updated.Add([self] {
    if (auto* v = self.Get()) v->UpdateView();
  });
  _tick = lives.TimerTick.Add([self](float s) {
    if (auto* v = self.Get()) v->TickTimer(s);
  });
  UpdateView();
  // Added once per strip and kept across releases, so binding again does not subscribe twice.
  if (!_language)
    _language = Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
      if (auto* v = self.Get()) v->ChangedLanguage();
    });
}

void SelectableCharacterView::UpdateView() {
  // Released before the check below, so a strip without a manager ends up empty.
  LivesRow::ReleaseAll(LivesList);
  CharacterLives* lives = LivesManager();
  if (!lives) return;
  engine::GameObject* container = _container.Get();
  const int layer = gameObject()->layer();
  for (int i = 0; i < lives->PermanentLives; ++i)
    LivesRow::Take(container, layer, LivesStatus::Permanent, LivesList);
  for (int i = 0; i < lives->CurrentConsumableLives(); ++i)
    LivesRow::Take(container, layer, LivesStatus::Restore, LivesList);
  // With 1 permanent life and 2 of 3 consumable ones left, the row is one permanent heart, two
  // restored and one recovering.
  for (int i = 0; i < lives->MaxConsumableLives() - lives->CurrentConsumableLives(); ++i)
    LivesRow::Take(container, layer, LivesStatus::Recovering, LivesList);
  LivesRow::Arrange(container, _size.x, LivesList);
  if (auto* text = _timerText.Get()) {
    // Hides the label when no wait is left, so a caller that wants "new" shown has to call
    // IsNewSetActive after this.
    text->gameObject()->SetActive(lives->FullRestoreSeconds > 0);
    text->SetColor(engine::Color::white());
    if (lives->FullRestoreSeconds > 0) text->SetValue(FormatCountdown(lives->FullRestoreSeconds));
  }
}

void SelectableCharacterView::TickTimer(float seconds) {
  // Changes the text only; whether the label shows was settled by the last UpdateView.
  if (auto* text = _timerText.Get()) text->SetValue(FormatCountdown(seconds));
}

void SelectableCharacterView::IsNewSetActive(bool active) {
  CharacterLives* lives = LivesManager();
  // A running countdown owns the label, so the request is ignored until the lives are full.
  if (!lives || lives->FullRestoreSeconds > 0) return;
  Tarnwick::UI::Text* text = _timerText.Get();
  if (!text) return;
  text->gameObject()->SetActive(active);
  if (active) {
    text->SetValue(TextCatalogue::Get(Keys::messages_new));
    text->SetColor(kNewGreen);
  } else {
    text->SetColor(engine::Color::white());
  }
}

void SelectableCharacterView::ChangedLanguage() {
  CharacterLives* lives = LivesManager();
  // The countdown is digits only and needs no translation.
  if (lives && lives->FullRestoreSeconds > 0) return;
  if (auto* text = _timerText.Get()) {
    text->SetColor(engine::Color::white());
    text->SetValue(TextCatalogue::Get(Keys::messages_new));
  }
}

void SelectableCharacterView::Unsubscribe() {
  if (CharacterLives* lives = LivesManager()) {
    lives->Updated.Remove(_updated);
    lives->TimerTick.Remove(_tick);
  }
  _updated = {};
  _tick = {};
}

void SelectableCharacterView::OnReleased() {
  // Must come before the manager is cleared, because Unsubscribe finds the events through it.
  Unsubscribe();
  LivesRow::ReleaseAll(LivesList);
  _manager = nullptr;
}

void SelectableCharacterView::OnDestroy() {
  Unsubscribe();
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_language);
  _language = {};
}
