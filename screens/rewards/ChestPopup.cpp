/*
 * Runs the chest reel: it fills a row with random rewards, slides it left, pays the cell that
 * stops at the reward mark, and then offers another draw or more coins for a video. OnOpenStart
 * sets how many draws are owed and OnOpenComplete starts the spin; RotateContent, GetReward and
 * AfterReward follow one another until none is owed. Cells that leave on the left are replaced on
 * the right. A new opening and a close both raise _session, so callbacks holding an older number
 * stop. A close settles what is owed before the cells go back to the pool.
 */
#include "screens/rewards/ChestPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DelayedCall.h"
#include "core/PlayerData.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/effects/FlyingCoinsFx.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/shop/RateUs.h"
#include "platform/ads/AdvertisementsController.h"
#include "screens/messages/MonologHelper.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/core/Recycler.h"
#include "ui/views/BackManager.h"

using Tarnwick::UI::ViewParamPtr;

namespace {

// A storage and seed used in place of the real ones. The pointer is not owned and is read in
// OnCreate, so it must be set, and its data alive, when the popup is created.
struct StorageOverride {
  const std::vector<ChestBonusInfo>* storage = nullptr;
  uint32_t seed = 0;
};
StorageOverride& Override() {
  static StorageOverride o;
  return o;
}

ChestPopup::Calls DefaultCalls() {
  ChestPopup::Calls c;
  c.showVideo = [](std::function<void(bool)> completed, std::function<void()> unavailable) {
    AdvertisementsController::ShowVideo(std::move(completed), std::move(unavailable));
  };
  c.flyCoins = [](engine::Vector3 from, engine::Vector3 to, int layer, std::function<void()> done,
                  int coins) { FlyingCoinsFx::Play(from, to, layer, std::move(done), coins); };
  return c;
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

void TutorialStep(int step) {
  if (!Tutorial::IsOver()) Analytics::SetTutorialStep(step);
}

// Eases out: fast through most of the reel, a long slow stop on the reward.
engine::fx::AnimationCurve DefaultCurve() {
  // At 0.7 of the spin time the reel has covered 0.93 of its way; the last 0.07 takes the other
  // 0.3 of the time, and the closing slope of 0 brings it to rest.
  return engine::fx::AnimationCurve({{0, 0, 0, 2.6f}, {0.7f, 0.93f, 0.45f, 0.45f}, {1, 1, 0, 0}});
}

}  // namespace

ChestPopup::Calls& ChestPopup::Out() {
  static Calls calls = DefaultCalls();
  return calls;
}

void ChestPopup::ResetCallsForTests() {
  Out() = DefaultCalls();
}

void ChestPopup::SetStorageForTests(const std::vector<ChestBonusInfo>* storage, uint32_t seed) {
  Override() = {storage, seed};
}

void ChestPopup::OnCreate() {
  FullscreenPopup::OnCreate();
  const std::vector<ChestBonusInfo>& storage =
      Override().storage ? *Override().storage : ChestRewardStorage::Instance().Storage;
  // An override storage comes with its own fixed seed, so its draws can be repeated; otherwise the
  // seed is taken from std::random_device.
  const uint32_t seed = Override().storage ? Override().seed : std::random_device{}();
  if (ChestRandomizer::BuildSlots(storage).empty()) {
    // An opener has already spent its claim when the popup opens: pay the fallback.
    engine::Log::Error("[Chest] The chest storage is empty; chests pay 100 coins");
    _randomizer = std::make_unique<ChestRandomizer>(ChestRewardStorage::Fallback().Storage, seed);
  } else {
    _randomizer = std::make_unique<ChestRandomizer>(storage, seed);
  }
  // The same cell count as in OnOpenStart: a window 3.5 elements wide gives 3 + 3 = 6 cells.
  if (_randomizer->DrawableCount() < static_cast<int>(_size.x / ElementSize) + 3)
    engine::Log::Warning(
        "[Chest] The storage has fewer slots than the reel has cells; cells may repeat a slot");

  if (_animationCurve.size() >= 2) {
    std::vector<engine::fx::Keyframe> keys;
    for (const engine::Vector2& k : _animationCurve) keys.push_back({k.x, k.y});
    _curve = engine::fx::AnimationCurve(std::move(keys));
  } else {
    _curve = DefaultCurve();
  }

  engine::Handle<ChestPopup> self(this);
  if (auto* b = _rotateButton.Get())
    b->Click.Add([self] {
      if (ChestPopup* p = self.Get()) p->OnRotate();
    });
  if (auto* b = _doubleClaimButton.Get())
    b->Click.Add([self] {
      if (ChestPopup* p = self.Get()) p->OnDoubleClaim();
    });
  _coinsChanged = PlayerData::CoinsChanged.Add([self](int) {
    if (ChestPopup* p = self.Get()) p->RefreshCoins();
  });
}

void ChestPopup::OnDestroy() {
  if (_coinsChanged) PlayerData::CoinsChanged.Remove(_coinsChanged);
  _spin.Kill();
  DelayedCall::Stop(_secondSpin);
  FullscreenPopup::OnDestroy();
}

// --- the reel ------------------------------------------------------------------------

float ChestPopup::CellWidth() const {
  if (!_bonusListElements.empty())
    if (BonusListElement* first = _bonusListElements.front().Get()) {
      const float w = first->Size().x;
      // A cell with no usable size falls through to ElementSize; the spin distance and the reward
      // mark both rest on this width.
      if (w > 0.01f) return w;
    }
  return ElementSize;
}

float ChestPopup::ReelX(const BonusListElement* cell) const {
  engine::Transform* c = _containerElements.Get();
  if (!c || !cell) return 0;
  // The cell's x as seen from the container's parent: a container at -6 with scale 1 and a cell at
  // 9 give 3.
  return c->localPosition().x + cell->transform()->localPosition().x * c->localScale().x;
}

float ChestPopup::RewardMarkX() const {
  const float w = CellWidth();
  // The first term is the centre of the leftmost cell in the window, and kRewardCell counts cells
  // from there. With a window of 9 and cells of 3 it is -3, and each further cell adds 3.
  return (w - _size.x) * 0.5f + kRewardCell * w;
}

// Picks the cell whose centre is nearest the mark; on a tie the earlier one stays. It is worked
// out from the positions on each call, so the answer changes while the reel moves and holds once
// it stands still.
BonusListElement* ChestPopup::Reward() const {
  BonusListElement* best = nullptr;
  float bestDistance = 0;
  const float mark = RewardMarkX();
  for (const auto& h : _bonusListElements) {
    BonusListElement* cell = h.Get();
    if (!cell) continue;
    const float d = std::fabs(ReelX(cell) - mark);
    if (!best || d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  }
  return best;
}

void ChestPopup::SpawnElement() {
  engine::Transform* container = _containerElements.Get();
  if (!container) return;
  BonusListElement* cell = Tarnwick::UI::Recycler::Get<BonusListElement>();
  if (!cell) return;
  const int index = _randomizer->Draw();
  if (index < 0) {
    Tarnwick::UI::Recycler::Release(cell);
    return;
  }
  const ChestBonusInfo& entry = _randomizer->Entry(index);
  cell->transform()->SetParent(container, false);
  cell->Init(Bonus::Make(entry), entry);
  cell->transform()->SetLocalScale({1, 1, 1});
  const float width = cell->Size().x;
  // Positions are cell centres inside the container. The first cell sits flush with the left edge
  // (window 9, cell 3: x = -3) and later ones stand one width further on: 0, 3, 6.
  float x = (width - _size.x) * 0.5f;
  if (!_bonusListElements.empty())
    if (BonusListElement* last = _bonusListElements.back().Get())
      x = last->transform()->localPosition().x + width;
  cell->transform()->SetLocalPosition({x, 0, 0});
  _bonusListElements.push_back(cell);
}

bool ChestPopup::RecycleLeftmost() {
  if (_bonusListElements.empty()) return false;
  BonusListElement* first = _bonusListElements.front().Get();
  if (first) {
    const float w = first->Size().x;
    // A cell has left the window once its centre is more than half a cell past the left edge: with
    // a window of 9 and cells of 3, beyond -6.
    if (ReelX(first) >= -(_size.x + w) * 0.5f) return false;
    Tarnwick::UI::Recycler::Release(first);
  }
  // Cells are appended in draw order, so the front cell belongs to the oldest draw. Releasing the
  // draw, erasing the cell and spawning a new one stay together to keep cells and draws in step.
  _randomizer->ReleaseOldest();
  _bonusListElements.erase(_bonusListElements.begin());
  SpawnElement();
  return true;
}

void ChestPopup::OnFrame() {
  FullscreenPopup::OnFrame();
  if (_isOpened) RecycleLeftmost();
}

// --- opening and closing ---------------------------------------------------------------

void ChestPopup::OnOpenStart(const ViewParamPtr& param) {
  // Shown again after something above it closed: the reel and its state stay as they are.
  if (_isOpened && !_bonusListElements.empty()) return;
  ++_session;
  _videoPending = false;
  if (auto* t = _doubleClaimButtonText.Get()) t->SetValue(Texts::Buttons::Free() + " x2");
  SetShown(_rotateButton.Get(), false);
  SetShown(_doubleClaimButton.Get(), false);
  ShowCloseButton(false);
  _isDoubleReward = false;
  if (param && param->ContainsKey(DoubleReward)) {
    try {
      // A value of another type throws std::bad_any_cast; the flag is still false then, so the
      // popup gives one draw.
      _isDoubleReward = param->Get<bool>(DoubleReward);
    } catch (const std::bad_any_cast&) {
      engine::Log::Warning("[Chest] \"DoubleReward\" is not a yes or no; one draw");
    }
  }
  const int cells = static_cast<int>(_size.x / ElementSize) + 3;
  for (int made = 0; made < cells; ++made) SpawnElement();
  SetShown(_rewardText.Get(), false);
  SetConfetti(false);
  _isOpened = true;
  _drawsOwed = _isDoubleReward ? 2 : 1;
  // Each draw is owed from here: the popup does not close on the player until it is paid.
  SetCloseAllowed(false);
  RefreshCoins();
  TutorialStep(9);
}

void ChestPopup::OnOpenComplete() {
  FullscreenPopup::OnOpenComplete();
  // When the popup is shown again, a spin may be under way, a second one waiting or nothing owed;
  // in none of these cases may a new spin start.
  if (IsSpinning() || _drawsOwed <= 0 || _secondSpin) return;
  const int session = _session;
  engine::Handle<ChestPopup> self(this);
  RotateContent([self, session] {
    if (ChestPopup* p = self.Get()) p->AfterReward(session);
  });
}

// A double reward closed during its first spin goes like this: 2 draws are owed, completing the
// spin pays the cell it lands on and leaves 1, and the loop pays that one without the reel.
void ChestPopup::OnCloseStart() {
  FullscreenPopup::OnCloseStart();
  // Whatever this opening still owes is paid now: a forced close must not lose a draw,
  // and nothing that was waiting on the reel may run after it.
  ++_session;
  DelayedCall::Stop(_secondSpin);
  _secondSpin = {};
  // Complete runs the spin's callback, so GetReward pays here; AfterReward then finds an old
  // session number and starts nothing.
  if (_spin.IsActive()) _spin.Complete();
  // Comes after the spin is completed, because that can itself start a duplicate whose coins are
  // still to be paid.
  for (const auto& h : _bonusListElements)
    if (BonusListElement* cell = h.Get()) cell->FinishDuplicate();
  while (_drawsOwed > 0) GrantWithoutReel();
  // The lock is a static flag shared with other screens, so it must not stay set after this popup
  // goes.
  Tarnwick::UI::BackManager::IsLocked = false;
  CanClose = true;
}

void ChestPopup::OnCloseComplete() {
  FullscreenPopup::OnCloseComplete();
  _isOpened = false;
  // SpawnElement places the first cell as if the container stood at 0, so the next opening needs
  // it back there.
  if (engine::Transform* c = _containerElements.Get()) c->SetLocalPosition({0, 0, 0});
  for (const auto& h : _bonusListElements)
    if (BonusListElement* cell = h.Get()) Tarnwick::UI::Recycler::Release(cell);
  _bonusListElements.clear();
  _randomizer->Clear();
  SetConfetti(false);
}

// --- the spin and the grant --------------------------------------------------------------

void ChestPopup::RotateContent(std::function<void()> onComplete) {
  engine::Transform* container = _containerElements.Get();
  // With no container there is nothing to turn, but the draw is still paid and the callback still
  // runs.
  if (!container) {
    GrantWithoutReel();
    if (onComplete) onComplete();
    return;
  }
  Tarnwick::UI::BackManager::IsLocked = true;
  SetCloseAllowed(false);
  const float start = container->localPosition().x;
  // The cells' own width, so the reel stops on a cell whatever the template's size.
  const float distance = RewardIndex * CellWidth();
  engine::Handle<ChestPopup> self(this);
  auto progress = std::make_shared<float>(0.0f);
  _spin = engine::Tweens::To([progress] { return *progress; },
                             [self, progress, start, distance](float t) {
                               *progress = t;
                               ChestPopup* p = self.Get();
                               if (!p) return;
                               if (engine::Transform* c = p->_containerElements.Get()) {
                                 engine::Vector3 at = c->localPosition();
                                 // Moves the row left: curve value 0 is the start, 0.5 half the
                                 // distance, 1 the full RewardIndex cells. The tween itself is
                                 // linear because the curve does the easing.
                                 at.x = start - distance * p->_curve.Evaluate(t);
                                 c->SetLocalPosition(at);
                               }
                             },
                             1.0f, kSpinTime)
              .SetEase(engine::Ease::Linear)
              .OnComplete([self, onComplete = std::move(onComplete)] {
                ChestPopup* p = self.Get();
                if (!p) return;
                // A slow frame rate leaves cells behind the one-per-frame recycling.
                while (p->RecycleLeftmost()) {
                }
                p->GetReward(1, onComplete);
              });
}

// Pays the cell at the mark. The factor multiplies booster minutes and coins, but not the coins of
// a duplicate character. onComplete runs at once for a booster or a new character; otherwise it is
// handed on to the duplicate animation or the coin flight.
void ChestPopup::GetReward(int factor, std::function<void()> onComplete) {
  BonusListElement* cell = Reward();
  if (!cell) {
    GrantWithoutReel();
    if (onComplete) onComplete();
    return;
  }
  // Counted down before paying, because onComplete may run inside the switch, and AfterReward
  // reads the number to choose between another spin and the buttons.
  if (_drawsOwed > 0) --_drawsOwed;
  const ChestBonusInfo entry = cell->GetChestBonusInfo();
  const engine::Vector3 from = cell->transform()->position();
  auto* text = _rewardText.Get();
  switch (entry.Type) {
    case BonusType::Booster: {
      const int minutes = factor * entry.BoosterDuration;
      BoostersManager::Add(entry.BoosterType, static_cast<float>(minutes), false);
      if (text) text->SetValue(Texts::ChestRoulette::OnGotBooster(minutes));
      AnalyticsEvents::ChestRewardClaimed("Booster", minutes);
      if (onComplete) onComplete();
      break;
    }
    case BonusType::Character: {
      if (text) text->SetValue(Texts::ChestRoulette::OnGotCharacter());
      if (CharactersManager::IsInitialized() &&
          CharactersManager::IsCharacterAvailable(entry.CharacterType)) {
        // A character already owned pays the entry's CoinsCount after the cell's animation.
        // Closing is allowed meanwhile if no further draw is owed; OnCloseStart then pays through
        // FinishDuplicate.
        engine::Handle<ChestPopup> self(this);
        const int coins = entry.CoinsCount;
        cell->ShowDuplicate([self, coins, from, onComplete] {
          if (ChestPopup* p = self.Get()) p->AddCoins(coins, from, onComplete);
        });
      } else {
        if (CharactersManager::IsInitialized())
          CharactersManager::SetCharacterAvailable(entry.CharacterType, true);
        AnalyticsEvents::CharacterUnlocked(CharacterTypeName(entry.CharacterType), "ByChest");
        if (onComplete) onComplete();
      }
      AnalyticsEvents::ChestRewardClaimed("Character", 1);
      break;
    }
    case BonusType::Coins:
    case BonusType::Chest: {
      const int coins = factor * entry.CoinsCount;
      AddCoins(coins, from, onComplete);
      AnalyticsEvents::ChestRewardClaimed("Coins", coins);
      break;
    }
  }
  SetShown(text, true);
  SetConfetti(true);
  Tarnwick::UI::BackManager::IsLocked = false;
  SetCloseAllowed(_drawsOwed == 0);
  TutorialStep(10);
}

// Draws and pays at once without a cell, for a forced close or a missing reel. The kinds pay as in
// GetReward with factor 1, except that coins for an owned character do not wait for an animation.
void ChestPopup::GrantWithoutReel() {
  // Goes down even if the draw finds nothing; the loop in OnCloseStart would otherwise not end.
  if (_drawsOwed > 0) --_drawsOwed;
  const int index = _randomizer->Draw();
  if (index < 0) return;
  const ChestBonusInfo entry = _randomizer->Entry(index);
  const engine::Vector3 from = transform()->position();
  switch (entry.Type) {
    case BonusType::Booster:
      BoostersManager::Add(entry.BoosterType, static_cast<float>(entry.BoosterDuration), false);
      AnalyticsEvents::ChestRewardClaimed("Booster", entry.BoosterDuration);
      break;
    case BonusType::Character:
      if (CharactersManager::IsInitialized() &&
          CharactersManager::IsCharacterAvailable(entry.CharacterType)) {
        AddCoins(entry.CoinsCount, from, nullptr);
      } else {
        if (CharactersManager::IsInitialized())
          CharactersManager::SetCharacterAvailable(entry.CharacterType, true);
        AnalyticsEvents::CharacterUnlocked(CharacterTypeName(entry.CharacterType), "ByChest");
      }
      AnalyticsEvents::ChestRewardClaimed("Character", 1);
      break;
    case BonusType::Coins:
    case BonusType::Chest:
      AddCoins(entry.CoinsCount, from, nullptr);
      AnalyticsEvents::ChestRewardClaimed("Coins", entry.CoinsCount);
      break;
  }
}

void ChestPopup::AddCoins(int amount, engine::Vector3 from, std::function<void()> onComplete) {
  engine::Vector3 to = from;
  if (engine::Transform* icon = _coinsIcon.Get()) to = icon->position();
  // This class does not change the balance itself; the amount is handed to flyCoins together with
  // the callback.
  Out().flyCoins(from, to, LayerHelper::MessageBox, std::move(onComplete), amount);
  if (auto* t = _rewardText.Get()) t->SetValue(Texts::ChestRoulette::OnGotCoins(amount));
  AnalyticsEvents::CoinsReceived(amount, "ChestReward");
}

void ChestPopup::AfterReward(int session) {
  if (session != _session || !_isOpened) return;
  if (_drawsOwed > 0) {
    _isDoubleReward = false;
    engine::Handle<ChestPopup> self(this);
    // The next spin waits for the delay instead of starting here, because AfterReward may still be
    // running inside GetReward, whose last lines unlock the back key and would undo the lock a new
    // spin sets.
    _secondSpin = DelayedCall::Run(kSecondSpinDelay, [self, session] {
      ChestPopup* p = self.Get();
      if (!p || session != p->_session) return;
      p->_secondSpin = {};
      p->RotateContent([self, session] {
        if (ChestPopup* q = self.Get()) q->AfterReward(session);
      });
    });
    return;
  }
  ShowButtons();
  if (!Tutorial::IsOver()) RateUs::Show();
}

void ChestPopup::ShowButtons() {
  BonusListElement* cell = Reward();
  // Chest entries also pay coins but do not count here: they lead to the button for another draw,
  // as characters and boosters do.
  const bool coins = cell && cell->GetChestBonusInfo().Type == BonusType::Coins;
  SetShown(_doubleClaimButton.Get(), coins);
  SetShown(_rotateButton.Get(), !coins);
  ShowCloseButton(true);
}

// --- the two videos -------------------------------------------------------------------

void ChestPopup::OnDoubleClaim() {
  // One video per tap that counts: a second tap while one is asked for or paying is dropped.
  if (_videoPending || IsSpinning() || !_isOpened || _drawsOwed > 0) return;
  BonusListElement* cell = Reward();
  if (!cell || cell->GetChestBonusInfo().Type != BonusType::Coins) return;
  _videoPending = true;
  const int session = _session;
  engine::Handle<ChestPopup> self(this);
  Out().showVideo(
      [self, session](bool completed) {
        ChestPopup* p = self.Get();
        if (!p) return;
        // Cleared before the returns below, or both buttons would go on ignoring taps during this
        // opening.
        p->_videoPending = false;
        // The popup may have been closed, or closed and opened again, while the video ran; the
        // result then belongs to an old session and leaves the new reel alone.
        if (!completed || session != p->_session || !p->_isOpened) return;
        AnalyticsEvents::VideoWatched("ExtraChest");
        SetShown(p->_doubleClaimButton.Get(), false);
        SetShown(p->_rewardText.Get(), false);
        BonusListElement* reward = p->Reward();
        if (!reward) return;
        // The spin has paid this amount once, so paying it once more doubles it: 50 and 50 make
        // 100.
        const int coins = reward->GetChestBonusInfo().CoinsCount;
        p->AddCoins(coins, reward->transform()->position(), [self, session] {
          ChestPopup* q = self.Get();
          if (!q || session != q->_session) return;
          q->ShowCloseButton(true);
          SetShown(q->_rotateButton.Get(), true);
          SetShown(q->_doubleClaimButton.Get(), false);
        });
        AnalyticsEvents::ChestRewardClaimed("Coins", coins);
        SetShown(p->_rewardText.Get(), true);
        p->SetConfetti(true);
      },
      [self] {
        if (ChestPopup* p = self.Get()) p->_videoPending = false;
        MonologHelper::ShowNotAvailableMonolog();
      });
}

void ChestPopup::OnRotate() {
  if (_videoPending || IsSpinning() || !_isOpened || _drawsOwed > 0) return;
  _videoPending = true;
  const int session = _session;
  engine::Handle<ChestPopup> self(this);
  Out().showVideo(
      [self, session](bool completed) {
        ChestPopup* p = self.Get();
        if (!p) return;
        p->_videoPending = false;
        if (!completed || session != p->_session || !p->_isOpened || p->IsSpinning()) return;
        AnalyticsEvents::VideoWatched("ExtraChest");
        SetShown(p->_rotateButton.Get(), false);
        SetShown(p->_doubleClaimButton.Get(), false);
        p->ShowCloseButton(false);
        SetShown(p->_rewardText.Get(), false);
        p->SetConfetti(false);
        // Owed before the spin starts, so a close during it still pays the draw the video earned.
        p->_drawsOwed = 1;
        p->RotateContent([self, session] {
          if (ChestPopup* q = self.Get()) q->AfterReward(session);
        });
      },
      [self] {
        if (ChestPopup* p = self.Get()) p->_videoPending = false;
        MonologHelper::ShowNotAvailableMonolog();
      });
}

// --- small helpers ------------------------------------------------------------------------

void ChestPopup::SetCloseAllowed(bool allowed) {
  CanClose = allowed;
}

void ChestPopup::ShowCloseButton(bool shown) {
  SetShown(CloseButton.Get(), shown);
}

void ChestPopup::SetConfetti(bool on) {
  if (auto* c = _confetti.Get()) c->SetActive(on);
  if (auto* c = _confettiLoop.Get()) c->SetActive(on);
}

void ChestPopup::RefreshCoins() {
  if (auto* t = _coinsText.Get()) t->SetValue(std::to_string(PlayerData::Coins()));
}

void RegisterChestPopup() {
  engine::ComponentRegistry::Register<ChestPopup>("ChestPopup", [](engine::FieldTable<ChestPopup>& t) {
    // Adds the base popup's fields to the same table, ahead of the ones declared by this class.
    Tarnwick::UI::FullscreenPopup::AddFields(t);
    t.Field("_size", &ChestPopup::_size)
        .Field("_containerElements", &ChestPopup::_containerElements)
        .Field("_animationCurve", &ChestPopup::_animationCurve)
        .Field("_rewardText", &ChestPopup::_rewardText)
        .Field("_rotateButton", &ChestPopup::_rotateButton)
        .Field("_doubleClaimButton", &ChestPopup::_doubleClaimButton)
        .Field("_doubleClaimButtonText", &ChestPopup::_doubleClaimButtonText)
        .Field("_coinsText", &ChestPopup::_coinsText)
        .Field("_coinsIcon", &ChestPopup::_coinsIcon)
        .Field("_confetti", &ChestPopup::_confetti)
        .Field("_confettiLoop", &ChestPopup::_confettiLoop);
  });
}
