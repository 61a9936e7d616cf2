/*
 * Shows the held boosters as a row of recycled badges with countdowns. The controller builds the
 * row from the manager's data, then follows its added and removed events, and hides the container
 * while GamePlusController is active. Each badge follows the manager's Changed event for its own
 * booster type and runs its own timer. A timer that runs out does not remove its badge: it asks
 * the manager to drop expired boosters, and the badge goes when the Removed event reaches the
 * controller.
 */
#include "screens/daily/BoosterBadges.h"

#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "meta/rewards/BoostersManager.h"
#include "ui/core/Recycler.h"

namespace {
// Ten million ticks make a second and the rest is cut off: 25,000,000 ticks left give 2. An end
// time already past gives 0, never a negative count.
int SecondsLeft(const BoosterData& data) {
  const int64_t ticks = data.EndTime.Ticks - TimeManager::CurrentTime().Ticks;
  return ticks > 0 ? static_cast<int>(ticks / 10'000'000) : 0;
}
}  // namespace

// Rounds down to one unit: 90000 gives "1D", 7265 gives "2H", 150 gives "2M" and 45 gives "45S".
// The tests run from the largest unit down, so the first one that is not zero wins.
std::string BoostersView::Label(int seconds) {
  if (seconds >= 86400) return std::to_string(seconds / 86400) + "D";
  if ((seconds / 3600) % 24 > 0) return std::to_string((seconds / 3600) % 24) + "H";
  if ((seconds / 60) % 60 > 0) return std::to_string((seconds / 60) % 60) + "M";
  return std::to_string(seconds) + "S";
}

void BoostersView::Init(const BoosterData& data) {
  _data = data;
  UnlimitedBooster = data.UnlimitedBonus;
  StopTimer();
  if (auto* t = _timeText.Get()) t->gameObject()->SetActive(!UnlimitedBooster);
  if (!UnlimitedBooster) StartTimer(SecondsLeft(data));
}

void BoostersView::StartTimer(int seconds) {
  // Stops any earlier countdown first, so that two timers never write to the same label.
  StopTimer();
  engine::Handle<BoostersView> self(this);
  _timer = std::make_unique<TickTimer>(
      static_cast<float>(seconds),
      // The manager ends boosters itself, on its own clock; the badge only asks it to look,
      // so a second badge of the same booster cannot end it twice or end a newer one.
      [] { BoostersManager::RemoveExpired(); },
      [self](float s) {
        if (auto* v = self.Get())
          if (auto* t = v->_timeText.Get()) t->SetValue(Label(static_cast<int>(s)));
      });
  if (auto* t = _timeText.Get()) {
    // Written at once, so a recycled badge does not show its former booster's time until the timer
    // reports.
    t->SetValue(Label(seconds));
    t->gameObject()->SetActive(true);
  }
  _timer->Start();
}

void BoostersView::StopTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
}

void BoostersView::OnChanged(const BoosterData& data) {
  // The event carries changes of any booster, so those of other types are ignored here.
  if (data.Type != _data.Type) return;
  _data = data;
  StopTimer();
  if (data.UnlimitedBonus) {
    if (auto* t = _timeText.Get()) t->gameObject()->SetActive(false);
  } else {
    StartTimer(SecondsLeft(data));
  }
}

void BoostersView::OnReceived() {
  engine::Handle<BoostersView> self(this);
  // Drops an earlier subscription first, so a repeated call does not leave two handlers on the
  // manager.
  BoostersManager::Changed.Remove(_changed);
  _changed = BoostersManager::Changed.Add([self](const BoosterData& d) {
    if (auto* v = self.Get()) v->OnChanged(d);
  });
}

// Undoes OnReceived and stops the timer, so a badge waiting for reuse neither counts down nor
// reacts to changes. OnDestroy takes the same path.
void BoostersView::OnReleased() {
  BoostersManager::Changed.Remove(_changed);
  _changed = {};
  StopTimer();
}

void BoostersView::OnDestroy() {
  OnReleased();
}

void BoosterVisualController::Awake() {
  // The check for an empty row keeps a second Awake from adding the same boosters again.
  if (BoostersManager::IsInit && Views.empty())
    for (const BoosterData& d : BoostersManager::Data) AddView(d);
  engine::Handle<BoosterVisualController> self(this);
  OnDestroy();  // a second call must not follow the manager twice
  _added = BoostersManager::BoosterAdded.Add([self](const BoosterData& d) {
    if (auto* c = self.Get()) c->AddView(d);
  });
  _removed = BoostersManager::Removed.Add([self](const BoosterData& d) {
    if (auto* c = self.Get()) c->RemoveView(d);
  });
  _mode = GamePlusController::ActivityChanged.Add([self] {
    if (auto* c = self.Get()) c->ShowForMode();
  });
  ShowForMode();
}

void BoosterVisualController::OnDestroy() {
  BoostersManager::BoosterAdded.Remove(_added);
  BoostersManager::Removed.Remove(_removed);
  GamePlusController::ActivityChanged.Remove(_mode);
}

void BoosterVisualController::ShowForMode() {
  // Hides the container and keeps the badges, so the row returns as it was when the mode ends.
  if (auto* c = _container.Get()) c->gameObject()->SetActive(!GamePlusController::IsActive());
}

void BoosterVisualController::Place(BoostersView* view, int index) {
  // The step follows the badge's own kind: at index 2 a limited badge sits at x 2.2 and an
  // unlimited one at 5.9.
  const float step = view->UnlimitedBooster ? BoosterStepPosition : kLimitedStep;
  view->transform()->SetLocalPosition({index * step, 0, 0});
}

void BoosterVisualController::AddView(const BoosterData& data) {
  if (data.Type == BoosterType::Vip) return;
  auto* view = Tarnwick::UI::Recycler::Get<BoostersView>();
  if (!view) return;
  // Init comes before Place, which reads the UnlimitedBooster flag set there.
  view->Init(data);
  view->transform()->SetParent(_container ? _container.Get() : transform(), false);
  view->transform()->SetLocalScale({1, 1, 1});
  view->gameObject()->SetLayer(gameObject()->layer());
  // The size before the append is the new badge's index, so the first one lands at x 0.
  Place(view, static_cast<int>(Views.size()));
  Views.emplace_back(data, view);
}

void BoosterVisualController::RemoveView(const BoosterData& data) {
  for (size_t i = 0; i < Views.size(); ++i) {
    // Matches by type alone, so the copy of the data stored when the badge was added will do even
    // if its end time has changed since.
    if (Views[i].first.Type != data.Type) continue;
    if (auto* view = Views[i].second.Get()) Tarnwick::UI::Recycler::Release(view);
    Views.erase(Views.begin() + static_cast<std::ptrdiff_t>(i));
    // Later badges have moved down one index, so the row is laid out again to close the gap.
    for (size_t k = 0; k < Views.size(); ++k)
      if (auto* v = Views[k].second.Get()) Place(v, static_cast<int>(k));
    return;
  }
}

void RegisterBoosterBadges() {
  engine::ComponentRegistry::Register<BoostersView>("BoostersView", [](engine::FieldTable<BoostersView>& t) {
    t.Field("_timeText", &BoostersView::_timeText).Field("_icon", &BoostersView::_icon);
  });
  engine::ComponentRegistry::Register<BoosterVisualController>(
      "BoosterVisualController", [](engine::FieldTable<BoosterVisualController>& t) {
        t.Field("_container", &BoosterVisualController::_container);
      });
}
