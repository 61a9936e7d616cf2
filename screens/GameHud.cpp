/*
 * Keeps the coin labels and the star row in step with the run by listening to events. The coin
 * indicator sets its first values through the same handlers that the events call later. The star
 * row waits for a level to load, then redraws on each collected star and each restart until the
 * level starts to close. The handlers capture a bare this, so OnDestroy has to remove them before
 * the component goes away.
 */
#include "screens/GameHud.h"

#include <string>

#include "core/PlayerData.h"
#include "engine/Template.h"
#include "gameplay/objects/GoldStar.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/TemporarySaver.h"

engine::Handle<engine::Transform> GameCoinsIndicator::IconTransform;

void RegisterGameHud() {
  engine::ComponentRegistry::Register<GameCoinsIndicator>(
      "GameCoinsIndicator", [](engine::FieldTable<GameCoinsIndicator>& f) {
        f.Field("_valueText", &GameCoinsIndicator::_valueText)
            .Field("_additionalCoinsText", &GameCoinsIndicator::_additionalCoinsText)
            .Field("_icon", &GameCoinsIndicator::_icon);
      });
  engine::ComponentRegistry::Register<StarsView>(
      "StarsView", [](engine::FieldTable<StarsView>& f) { f.Field("_stars", &StarsView::_stars); });
}

void GameCoinsIndicator::Initialize() {
  // Dropping the old subscriptions first means a repeated Initialize replaces the handlers instead
  // of doubling them.
  PlayerData::CoinsChanged.Remove(_balanceSub);
  TemporarySaver::CoinsChanged.Remove(_runSub);
  _balanceSub = PlayerData::CoinsChanged.Add([this](int balance) { OnBalanceChanged(balance); });
  _runSub = TemporarySaver::CoinsChanged.Add([this](int coins) { OnRunCoinsChanged(coins); });
  OnBalanceChanged(PlayerData::Coins());
  OnRunCoinsChanged(TemporarySaver::Instance().Coins());
  if (engine::SimpleSprite* icon = _icon.Get()) IconTransform = icon->transform();
}

void GameCoinsIndicator::OnDestroy() {
  PlayerData::CoinsChanged.Remove(_balanceSub);
  TemporarySaver::CoinsChanged.Remove(_runSub);
}

void GameCoinsIndicator::OnBalanceChanged(int balance) {
  if (Tarnwick::UI::Text* value = _valueText.Get()) value->SetValue(std::to_string(balance));
  Layout();
}

void GameCoinsIndicator::OnRunCoinsChanged(int coins) {
  Tarnwick::UI::Text* extra = _additionalCoinsText.Get();
  if (!extra) return;
  // A run total of 0 hides the label, though its text is still set, to "+0"; 12 shows as "+12".
  extra->gameObject()->SetActive(coins != 0);
  extra->SetValue("+" + std::to_string(coins));
}

// Both labels start at the balance's left edge: the run's coins take the balance's
// laid-out box and sit so that the two left edges meet.
void GameCoinsIndicator::Layout() {
  Tarnwick::UI::Text* value = _valueText.Get();
  Tarnwick::UI::Text* extra = _additionalCoinsText.Get();
  if (!value || !extra) return;
  // The balance's box is fitted to its text first, because the run's label then copies that box.
  // With the balance centred at x 10 and 4 wide, the shared left edge is 8, and the run's label,
  // also 4 wide, gets its centre at 10.
  value->SetBoundary(value->TextSize());
  extra->SetBoundary(value->Boundary());
  const engine::Vector3 v = value->transform()->localPosition();
  engine::Vector3 e = extra->transform()->localPosition();
  e.x = v.x - value->Boundary().x / 2 + extra->Boundary().x / 2;
  extra->transform()->SetLocalPosition(e);
}

void StarsView::Awake() {
  _loadedSub = LevelManager::OnLoaded.Add([this] {
    Draw();
    // A further load without a close in between only redraws; subscribing again would overwrite
    // the stored subscriptions and leave the earlier ones beyond removal.
    if (_following) return;
    _following = true;
    _collectedSub = GoldStar::Collected.Add([this](engine::Vector3) { Draw(); });
    _restartSub = LevelManager::Restart.Add([this](bool) { Draw(); });
  });
  _closeSub = LevelManager::CloseStart.Add([this] { Unfollow(); });
}

void StarsView::Unfollow() {
  // CloseStart and OnDestroy both lead here, and the flag turns the second call into a no-op.
  if (!_following) return;
  _following = false;
  GoldStar::Collected.Remove(_collectedSub);
  LevelManager::Restart.Remove(_restartSub);
}

void StarsView::OnDestroy() {
  Unfollow();
  LevelManager::OnLoaded.Remove(_loadedSub);
  LevelManager::CloseStart.Remove(_closeSub);
}

void StarsView::Draw() {
  const TemporarySaver& run = TemporarySaver::Instance();
  const std::vector<bool> held = LevelsController::GetStars(run.LevelIndex);
  for (size_t i = 0; i < _stars.size(); ++i) {
    engine::SimpleSprite* star = _stars[i].Get();
    if (!star) continue;
    // A star is gold if it was held before or collected in this run. Each list is checked against
    // its own length, so a short one counts as not held: held {1,0} with collected {0,0,1} draws
    // gold, missing, gold.
    const bool gold =
        (i < held.size() && held[i]) || (i < run.CollectedStars.size() && run.CollectedStars[i]);
    star->SetSprite(gold ? kHeld : kMissing);
  }
}
