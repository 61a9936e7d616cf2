/*
 * Keeps a label and a badge in step with the free chest's timer, whose state lives in
 * FreeChestController. Awake subscribes to the controller's tick, complete and start events and to
 * language changes, and OnDestroy removes those four subscriptions. Ticks write the remaining
 * time, while completion writes the claim text and raises the badge.
 */
#include "screens/rewards/FreeChestView.h"

#include <cmath>
#include <cstdio>

#include "engine/Template.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/FreeChestController.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"

std::string FreeChestView::FormatTime(float secondsLeft) {
  // The parts of a time span: hours within the day, minutes and seconds, two digits each.
  const int64_t total = static_cast<int64_t>(std::max(0.0f, secondsLeft));
  const int hours = static_cast<int>((total / 3600) % 24);
  const int minutes = static_cast<int>((total / 60) % 60);
  const int seconds = static_cast<int>(total % 60);
  char buffer[16];
  if (secondsLeft > 3600)
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, seconds);
  else
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
  return buffer;
}

void FreeChestView::Awake() {
  // A second pass would add the handlers twice and overwrite the subscriptions that OnDestroy
  // needs to remove the first set.
  if (_bound) return;
  _bound = true;
  if (!_claimButton) _claimButton = gameObject()->GetComponent<Tarnwick::UI::Button>();
  if (auto* b = _claimButton.Get()) b->Click.Add([] { FreeChestController::OnClickClaimButton(); });
  engine::Handle<FreeChestView> self(this);
  _tick = FreeChestController::TickTimerAction.Add([self](float left) {
    if (FreeChestView* v = self.Get()) v->OnTick(left);
  });
  _complete = FreeChestController::TimerComplete.Add([self] {
    if (FreeChestView* v = self.Get()) v->OnComplete();
  });
  _start = FreeChestController::TimerStart.Add([self] {
    if (FreeChestView* v = self.Get()) v->OnStart();
  });
  // The countdown is digits only, so a new language matters just when the claim text is showing.
  _language = Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
    if (FreeChestView* v = self.Get()) v->RefreshIfClaimable();
  });
}

void FreeChestView::OnDestroy() {
  FreeChestController::TickTimerAction.Remove(_tick);
  FreeChestController::TimerComplete.Remove(_complete);
  FreeChestController::TimerStart.Remove(_start);
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_language);
  Element::OnDestroy();
}

// Asks for the current state, because a timer that ran out before Awake subscribed sends this view
// no event.
void FreeChestView::OnEnable() {
  RefreshIfClaimable();
}

void FreeChestView::RefreshIfClaimable() {
  if (FreeChestController::IsCanClaim()) OnComplete();
}

void FreeChestView::OnTick(float secondsLeft) {
  if (auto* t = _timerText.Get()) t->SetValue(FormatTime(secondsLeft));
}

// Also runs on enable and on a language change while the chest can be claimed, so the show hook
// may be called with the badge already up.
void FreeChestView::OnComplete() {
  if (auto* t = _timerText.Get()) t->SetValue(Texts::Buttons::FreeChest());
  if (auto& show = MetaHooks::Get().ShowIndicator) show("FreeChest");
}

// Only the badge is dealt with here; the label keeps its text until the next tick writes the time.
void FreeChestView::OnStart() {
  if (auto& hide = MetaHooks::Get().HideIndicator) hide("FreeChest");
}

void RegisterFreeChestView() {
  engine::ComponentRegistry::Register<FreeChestView>(
      "FreeChestView", [](engine::FieldTable<FreeChestView>& t) {
        t.Field("_claimButton", &FreeChestView::_claimButton).Field("_timerText", &FreeChestView::_timerText);
      });
}
