/*
 * Shows how a run ended, stores the result and pays out its coins. OnOpenStart compares the run in
 * TemporarySaver with the stored progress, sets the flags that later steps read and then saves.
 * OnOpenComplete plays the star or record animation and enables the buttons afterwards. Replay and
 * exit both pass through BankCoins, which moves the run's coins into the balance before the popup
 * leaves; _leaving makes the first choice final. Ads, offers, sharing and page changes are reached
 * through the replaceable functions of Out, and callbacks hold handles because the popup may be
 * gone when they run.
 */
#include "screens/endgame/EndGamePopup.h"

#include <utility>

#include "core/PlayerData.h"
#include "core/RemoteData.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/effects/FlyingCoinsFx.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "gameplay/score/ScoreController.h"
#include "meta/characters/UnlockingCharacters.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyQuestsController.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/RateUs.h"
#include "platform/ads/AdvertisementsController.h"
#include "platform/analytics/MilestoneTracker.h"
#include "platform/social/ScreenshotManager.h"
#include "platform/social/SocialManager.h"
#include "screens/main/MainPage.h"
#include "screens/messages/MonologHelper.h"
#include "screens/rewards/ChestPopup.h"
#include "screens/shop/OfferPopups.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/LayerManager.h"
#include "ui/views/PageManager.h"

using Tarnwick::UI::ViewParamPtr;

namespace {

// A tick is 100 nanoseconds, so a gap of 90 seconds is 900,000,000 ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;
const engine::Vector3 kHandOffset{0.8f, -1.8f, -5};
const engine::Vector3 kRewardFlightOffset{0, 0, -9};

// Fills the table with the real services. Wrapping each in a lambda lets a single entry be
// replaced without touching the others.
EndGamePopup::Calls DefaultCalls() {
  EndGamePopup::Calls c;
  c.now = [] { return TimeManager::CurrentTime(); };
  c.showInterstitial = [] { AdvertisementsController::ShowInterstitial(); };
  c.queueOffer = [](PushWindowsManager::PopupType t) { PushWindowsManager::Show(t); };
  c.starterPackAvailable = [] { return PurchaseManager::IsStarterPackAvailable(); };
  c.increaseQuest = [](QuestType q, int n) { DailyQuestsController::IncreaseValue(q, n); };
  c.rateUsLevelFinished = [] { RateUs::LevelFinished(); };
  c.milestone = [] { MilestoneTracker::EndgamePopupShowed(); };
  c.unlockCharacter = [](int level) { UnlockingCharacters::UnlockLevel(level); };
  c.showVideo = [](std::function<void(bool)> completed, std::function<void()> unavailable) {
    AdvertisementsController::ShowVideo(std::move(completed), std::move(unavailable));
  };
  c.canRewardShare = [] { return SocialManager::CanRewardShare(); };
  c.share = [](const std::shared_ptr<engine::gfx::Texture>& picture, std::function<void()> onReward) {
    return SocialManager::Sharing(picture, std::move(onReward));
  };
  c.replay = [] { LevelManager::Replay(); };
  c.closeGame = [] { LevelManager::CloseGame(); };
  // The page receives its level and the unlock flag as named parameters, so these two keys must
  // match the ones it reads.
  c.openMainPage = [](int levelIndex, bool unlockLevel) {
    auto param = Tarnwick::UI::MakeViewParam("LevelIndex", levelIndex);
    param->Add("UnlockLevel", unlockLevel);
    Tarnwick::UI::PageManager::Open<MainPage>(param);
  };
  c.openChest = [](ViewParamPtr param) {
    Tarnwick::UI::PopupManager::Open<ChestPopup>(std::move(param), true);
  };
  return c;
}

// Adds each flag as 0 or 1: true, false, true gives 2.
int CountTrue(const std::vector<bool>& flags) {
  int n = 0;
  for (bool f : flags) n += f;
  return n;
}

// Changes the alpha alone and keeps the colour the label already has.
void SetAlpha(Tarnwick::UI::Text* text, float a) {
  if (!text) return;
  engine::Color c = text->Color();
  c.a = a;
  text->SetColor(c);
}

void SetShown(Tarnwick::UI::Text* text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

engine::Handle<engine::Transform> EndGamePopup::CoinsTarget;
std::function<void(int)> EndGamePopup::SetCoinsLayer;

// Built on first use, which avoids depending on the order of static initialization. The reference
// lets a caller replace entries for later calls.
EndGamePopup::Calls& EndGamePopup::Out() {
  static Calls calls = DefaultCalls();
  return calls;
}

// The coin target and layer hook are static as well and would carry over from one test to the
// next.
void EndGamePopup::ResetCallsForTests() {
  Out() = DefaultCalls();
  CoinsTarget = {};
  SetCoinsLayer = nullptr;
}

void EndGamePopup::OnCreate() {
  engine::Handle<EndGamePopup> self(this);
  // The click reaches the popup through a handle, and a button missing from the view is skipped.
  auto bind = [&](Tarnwick::UI::Button* button, void (EndGamePopup::*action)()) {
    if (button)
      button->Click.Add([self, action] {
        if (EndGamePopup* p = self.Get()) (p->*action)();
      });
  };
  bind(_doubleCoinsButton.Get(), &EndGamePopup::OnDoubleCoins);
  bind(_replayButton.Get(), &EndGamePopup::OnReplay);
  bind(_sharingButton.Get(), &EndGamePopup::OnShare);
  bind(_exitButton.Get(), &EndGamePopup::OnExit);
  // Taken once, before a failed run swaps the two buttons or doubled coins slide them. Each
  // opening places them from these values.
  if (auto* b = _replayButton.Get()) _originalReplayButtonPosition = b->transform()->localPosition();
  if (auto* b = _exitButton.Get()) _originalExitButtonPosition = b->transform()->localPosition();
  if (auto* fw = _firework.Get()) fw->SetActive(false);
}

// Runs before the opening animation. The order matters: the stored progress is read first, the
// flags, rewards and analytics follow from it, and the new progress is saved near the end.
void EndGamePopup::OnOpenStart(const ViewParamPtr&) {
  Calls& out = Out();
  // Clears what the previous opening left; a stale _leaving would make every button and the back
  // key do nothing.
  _leaving = false;
  _exitTutorial = false;
  _coinsDoubled = false;

  // 1. The interstitial, at most once per 90 s and never during the tutorial.
  const Tarnwick::DateTime now = out.now();
  if (Tutorial::IsOver() && now.Ticks - _adShowedTime.Ticks > kInterstitialGapSeconds * kTicksPerSecond) {
    // Noted before the ad is requested, so the gap runs from the request, whether or not an ad
    // appears.
    _adShowedTime = now;
    out.showInterstitial();
  }

  // 2. Everything starts hidden or disabled; the animations bring it in.
  if (auto* b = _doubleCoinsButton.Get()) {
    // OnDoubleCoins hides this button after a doubling, so the next opening has to show it again.
    b->gameObject()->SetActive(true);
    b->Show(0);
  }
  for (auto* star : {_star1.Get(), _star2.Get(), _star3.Get()}) {
    if (!star) continue;
    // PlayStarsAnimation grows the stars from zero to full size; after a failed run they stay at
    // zero and out of sight.
    star->transform()->SetLocalScale({0, 0, 0});
    star->SetSprite("GoldenStar_disabled");
  }
  // The buttons stay off until OnOpenComplete or the end of its animation turns them on.
  SetButtonsEnabled(false);
  SetShareCaption();
  SetAlpha(_newRecordText.Get(), 0);
  SetShown(_newRecordText.Get(), false);

  // 3. The run's result against what is stored.
  TemporarySaver& run = TemporarySaver::Instance();
  _levelNumber = run.LevelIndex;
  // The rounded whole number serves for the completion test, the record test, the label and the
  // stored progress, so what is shown and what is saved agree.
  const int p = RoundHalfEven(ProgressBar::Progress);
  const float stored = LevelsController::GetProgress(_levelNumber);
  _isLevelComplete = p >= 100;
  _progress = static_cast<float>(p);
  // With 80 stored, a run of 100 is complete, a record and earns the chest. A run of 80 is neither
  // complete nor a record, since equal progress does not count.
  _isNewRecord = p > stored;
  // The chest belongs to the first completion: once 100 is stored, later wins give none.
  _canShowRewardChest = _isLevelComplete && stored < 100;
  const int attempts = LevelManager::Attempts();

  if (_isLevelComplete) {
    // The offer gets one chance, at the first win on level 3 or later. The flag drops even when an
    // offer is already active and nothing is queued.
    if (_levelNumber >= 3 && _isFirstWin) {
      if (!BoostersManager::IsSpecialOfferActive) out.queueOffer(PushWindowsManager::PopupType::SpecialOffer);
      _isFirstWin = false;
    }
    if (auto* b = _replayButton.Get()) b->transform()->SetLocalPosition(_originalReplayButtonPosition);
    if (auto* b = _exitButton.Get()) b->transform()->SetLocalPosition(_originalExitButtonPosition);
    // This run's stars go to the store before they are counted, because the score is based on the
    // stored stars.
    LevelsController::UpdateStars(_levelNumber, run.CollectedStars);
    const int held = CountTrue(LevelsController::GetStars(_levelNumber));
    // The score takes a zero-based level, so level 3 is passed as 2.
    _score = ScoreController::CalculateScore(_levelNumber - 1, held, attempts);
    ScoreController::AddScore(_score, nullptr);
    out.increaseQuest(QuestType::DailyLevelsComplete, 1);
    out.rateUsLevelFinished();
    AnalyticsEvents::LevelCompleted(_levelNumber, attempts);
    // Uses the progress from before this run, so a level completed again sends the first event
    // without this one.
    if (stored < 100) AnalyticsEvents::OnceLevelCompleted(_levelNumber, attempts);
  } else {
    // After a failure the two buttons trade places: replay stands where exit normally is, and exit
    // where replay is.
    if (auto* b = _replayButton.Get()) b->transform()->SetLocalPosition(_originalExitButtonPosition);
    if (auto* b = _exitButton.Get()) b->transform()->SetLocalPosition(_originalReplayButtonPosition);
    AnalyticsEvents::LevelFailed(_levelNumber, attempts);
    // One starter pack a run: once its popup has shown, failures stop queueing it.
    if (_levelNumber >= 4 && out.starterPackAvailable() && !PackOfferPopup::IsShown)
      out.queueOffer(PushWindowsManager::PopupType::StarterPack);
  }

  // 6. Texts.
  if (auto* t = _percentText.Get()) t->SetValue(std::to_string(p) + "%");
  if (auto* t = _scoreText.Get()) t->SetValue(Texts::Messages::Score(_score));
  if (auto* t = _attemptText.Get()) t->SetValue(Texts::Attempt(attempts));
  if (auto* t = _coinsText.Get()) t->SetValue(Texts::Collect(run.Coins()));
  // Percentage and score exclude each other: a failed run shows how far it got, a completed one
  // what it earned.
  SetShown(_percentText.Get(), !_isLevelComplete);
  SetShown(_finishedText.Get(), !_isLevelComplete);
  SetShown(_scoreText.Get(), _isLevelComplete);
  if (auto* c = _statsTextContainer.Get()) {
    engine::Vector3 at = c->localPosition();
    at.y = _isLevelComplete ? 0 : kFailedStatsY;
    c->SetLocalPosition(at);
  }
  if (auto* icon = _menuButtonIcon.Get()) icon->SetSprite(_isLevelComplete ? "NextButton" : "Menu");

  // 7. Stored only now: every test above reads the value from before this run.
  LevelsController::SetProgress(_levelNumber, _progress);

  // The bouncing button would draw the eye away from the exit that the tutorial points at. OnExit
  // turns the bounce on again.
  if (!Tutorial::IsOver())
    if (auto* b = _doubleCoinsButton.Get()) b->BounceStop();
  out.milestone();
}

// Chooses one of three ways to enable the buttons: after the stars for a completed level, after
// the label for a record, and at once otherwise.
void EndGamePopup::OnOpenComplete() {
  MusicManager::ChangeTimeMusic(0);
  MusicManager::StopMusic();
  MusicManager::PlaySFX(SfxType::LEVEL_COMPLETE);
  engine::Handle<EndGamePopup> self(this);
  if (_isLevelComplete) {
    Out().unlockCharacter(_levelNumber);
    PlayStarsAnimation([self] {
      EndGamePopup* p = self.Get();
      // The back key can start the exit while the stars still play; enabling the buttons then
      // would reopen a choice already made.
      if (!p || p->_leaving) return;
      if (Tutorial::IsOver())
        p->SetButtonsEnabled(true);
      else
        p->StartExitTutorial();
    });
  } else if (_isNewRecord) {
    PlayRecordAnimation([self] {
      // As with the stars, an exit begun during the animation keeps the buttons off.
      if (EndGamePopup* p = self.Get(); p && !p->_leaving) p->SetButtonsEnabled(true);
    });
  } else {
    SetButtonsEnabled(true);
  }
}

// Sets the sprites of the stored stars first, then grows the three stars one after another, held
// or not, and calls done after the last. A list shorter than three leaves the remaining stars
// disabled.
void EndGamePopup::PlayStarsAnimation(std::function<void()> done) {
  const std::vector<bool> held = LevelsController::GetStars(_levelNumber);
  engine::SimpleSprite* stars[] = {_star1.Get(), _star2.Get(), _star3.Get()};
  for (int i = 0; i < 3; ++i)
    if (stars[i] && i < static_cast<int>(held.size()) && held[i]) stars[i]->SetSprite("GoldenStar");
  // Stops an animation left from before, whose completion could otherwise enable the buttons too
  // early.
  _animation.Kill();
  _animation = engine::Tweens::Sequence();
  engine::Handle<EndGamePopup> self(this);
  // Placed by time from the start of the sequence and not after a particular star, so a missing
  // star does not hold the firework back.
  _animation.InsertCallback(2 * kStarStep, [self] {
    if (EndGamePopup* p = self.Get())
      if (auto* fw = p->_firework.Get()) fw->SetActive(true);
  });
  _animation.AppendInterval(kStarStep);
  for (auto* star : stars)
    if (star) _animation.Append(engine::TransformTweens::DOScale(star->transform(), 1.0f, kStarStep));
  _animation.OnComplete(std::move(done));
  // The quest counts the stars collected in this run, while the sprites above show the stored
  // ones.
  Out().increaseQuest(QuestType::DailyStarsCount, CountTrue(TemporarySaver::Instance().CollectedStars));
}

void EndGamePopup::PlayRecordAnimation(std::function<void()> done) {
  Tarnwick::UI::Text* label = _newRecordText.Get();
  if (!label) {
    // Without the label there is nothing to wait for, and done must still run or the buttons would
    // stay disabled.
    done();
    return;
  }
  SetShown(label, true);
  SetAlpha(label, 0);
  // The label shrinks from five times its size to normal while it fades in, both within 0.4
  // seconds.
  label->transform()->SetLocalScale({5, 5, 5});
  engine::Handle<Tarnwick::UI::Text> text(label);
  _recordFade.Kill();
  // The fade is a tween of its own, and done hangs on the scaling alone. White stands in for the
  // colour if the label is destroyed on the way.
  _recordFade =
      engine::Tweens::ToAlpha([text] { return text.Get() ? text.Get()->Color() : engine::Color::white(); },
                              [text](engine::Color c) {
                                if (auto* t = text.Get()) t->SetColor(c);
                              },
                              1.0f, 0.4f)
          .SetEase(engine::Ease::OutExpo);
  _animation.Kill();
  _animation = engine::Tweens::Sequence();
  _animation.Append(
      engine::TransformTweens::DOScale(label->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutCirc));
  // The label's own looping pulse is left to its template; the buttons do not wait for it.
  _animation.OnComplete(std::move(done));
}

// Only the exit button is enabled, so the player has to follow the hand. The flag tells OnExit to
// take the hand away.
void EndGamePopup::StartExitTutorial() {
  _exitTutorial = true;
  if (auto* b = _exitButton.Get()) {
    b->SetEnabled(true);
    Tutorial::ShowHand(b->transform(), kHandOffset);
  }
}

// True when none of the present buttons is disabled. Missing ones are ignored, so a view without
// buttons also gives true.
bool EndGamePopup::ButtonsEnabled() const {
  for (Tarnwick::UI::Button* b : {static_cast<Tarnwick::UI::Button*>(_doubleCoinsButton.Get()),
                                  _replayButton.Get(), _sharingButton.Get(), _exitButton.Get()})
    if (b && !b->enabled()) return false;
  return true;
}

void EndGamePopup::SetButtonsEnabled(bool on) {
  // The cast gives the braced list a single pointer type, without which its element type could not
  // be deduced.
  for (Tarnwick::UI::Button* b : {static_cast<Tarnwick::UI::Button*>(_doubleCoinsButton.Get()),
                                  _replayButton.Get(), _sharingButton.Get(), _exitButton.Get()})
    if (b) b->SetEnabled(on);
}

// A reward of 50 reads "+50" followed by the coin tag; when no reward is due, the plain share
// caption is used.
void EndGamePopup::SetShareCaption() {
  if (auto* t = _sharingRewardText.Get())
    t->SetValue(Out().canRewardShare() ? "+" + std::to_string(RemoteData::GetShareReward()) + "<q=Coin>"
                                       : Texts::Buttons::Share());
}

// Clicks stop counting once the coins are doubled, not once a video is asked for, so a video that
// failed or was broken off can be tried again.
void EndGamePopup::OnDoubleCoins() {
  if (_leaving || _coinsDoubled) return;
  engine::Handle<EndGamePopup> self(this);
  Out().showVideo(
      [self](bool success) {
        EndGamePopup* p = self.Get();
        // Tested before the popup pointer, so the player gets the message even if the popup has
        // closed meanwhile.
        if (!success) {
          MonologHelper::ShowNotAvailableMonolog();
          return;
        }
        // A second completion of the same video must not double again.
        if (!p || p->_coinsDoubled || p->_leaving) return;
        p->_coinsDoubled = true;
        TemporarySaver& run = TemporarySaver::Instance();
        // Multiplied in 64 bits, because doubling a large int could overflow. The run's coins
        // change here, so BankCoins later pays out the doubled amount.
        run.SetCoins(static_cast<long long>(run.Coins()) * 2);
        if (auto* t = p->_coinsText.Get()) t->SetValue(Texts::Collect(run.Coins()));
        // The sign follows the button order. After a completed level replay slides to -kGapClosedX
        // and exit to kGapClosedX; after a failure, when they have traded places, the two targets
        // are mirrored. This closes the gap the hidden button leaves.
        const float x = p->_isLevelComplete ? kGapClosedX : -kGapClosedX;
        if (auto* b = p->_replayButton.Get())
          engine::TransformTweens::DOLocalMoveX(b->transform(), -x, kSlideTime);
        if (auto* b = p->_exitButton.Get())
          engine::TransformTweens::DOLocalMoveX(b->transform(), x, kSlideTime);
        if (auto* b = p->_doubleCoinsButton.Get()) b->gameObject()->SetActive(false);
        AnalyticsEvents::VideoWatched("ExtraCoins");
      },
      [] { MonologHelper::ShowNotAvailableMonolog(); });
}

void EndGamePopup::OnShare() {
  if (_leaving) return;
  TemporarySaver& run = TemporarySaver::Instance();
  // This copy of the shared pointer keeps the picture alive after ClearScreenshot below drops the
  // stored one.
  std::shared_ptr<engine::gfx::Texture> picture = run.Screenshot;
  if (!picture)
    picture = ScreenshotManager::MakeScreenshot(static_cast<int>(_progress), LevelManager::Attempts(),
                                                static_cast<int>(LevelManager::Stars().size()), _levelNumber);
  engine::Handle<EndGamePopup> self(this);
  // Runs when sharing earns its reward. The coins fly from the share button to the shared coin
  // counter, else to the popup's own coin text, else they stay at the starting point.
  Out().share(picture, [self] {
    EndGamePopup* p = self.Get();
    if (!p) return;
    engine::Vector3 from{0, 0, 0};
    if (auto* b = p->_sharingButton.Get()) from = b->transform()->position();
    from = from + kRewardFlightOffset;
    engine::Transform* to = CoinsTarget.Get();
    if (!to)
      if (auto* t = p->_coinsText.Get()) to = t->transform();
    // Lifts the counter to the message box layer, where the coins fly, and puts it back on the
    // page layer when the flight ends. The hook may be empty, so it is tested both times.
    if (SetCoinsLayer) SetCoinsLayer(Tarnwick::UI::LayerManager::MessageBox());
    FlyingCoinsFx::Play(
        from, to ? to->position() : from, Tarnwick::UI::LayerManager::MessageBox(),
        [] {
          if (SetCoinsLayer) SetCoinsLayer(Tarnwick::UI::LayerManager::Page());
        },
        SocialManager::ShareReward());
  });
  // The caption drops the reward as soon as sharing has been asked for, whether or not it is
  // granted.
  if (auto* t = _sharingRewardText.Get()) t->SetValue(Texts::Buttons::Share());
  // The death picture is used once; the stored pointer goes with it so it cannot be shared again.
  run.ClearScreenshot();
}

void EndGamePopup::OnReplay() {
  if (_leaving) return;
  // Set before banking, since a second BankCoins started during the first would add coins to a
  // balance already moving.
  _leaving = true;
  engine::Handle<EndGamePopup> self(this);
  BankCoins([self] {
    // The replay starts even if the popup was destroyed while the coins were counted; closing
    // needs the popup itself.
    Out().replay();
    if (EndGamePopup* p = self.Get()) p->CloseSelf();
  });
}

// Also called by the back key, so it cannot assume the exit button is enabled. Coins are banked
// first, then the way splits: with a chest due the main page waits until the chest has closed,
// otherwise page and popup change at once.
void EndGamePopup::OnExit() {
  if (_leaving) return;
  _leaving = true;
  // Takes down the tutorial hand and restores the bounce that OnOpenStart stopped.
  if (_exitTutorial) {
    _exitTutorial = false;
    Tutorial::HideHand();
    if (auto* b = _doubleCoinsButton.Get()) b->SetEnableBounce(true);
  }
  engine::Handle<EndGamePopup> self(this);
  BankCoins([self] {
    EndGamePopup* p = self.Get();
    if (!p) return;
    if (!p->_canShowRewardChest) {
      p->CloseGamePage();
      p->CloseSelf();
      return;
    }
    p->_canShowRewardChest = false;
    auto param = Tarnwick::UI::MakeViewParam();
    // Subscribed before the chest opens, so its closing cannot be missed.
    param->Closed.Add([self] {
      if (EndGamePopup* q = self.Get()) q->CloseGamePage();
    });
    Out().openChest(param);
    AnalyticsEvents::ChestOpened("AfterLevel");
  });
}

void EndGamePopup::BackPressed() {
  // A message box over the popup takes the key for itself.
  if (!Tarnwick::UI::BaseMessageBox::IsQueueEmpty() || Tarnwick::UI::BackManager::IsLocked) return;
  // The exit road, also while the buttons still wait for the animations.
  OnExit();
}

// Counts the run's coins into the balance behind a blocker, then calls then. With 500 in the
// balance and 120 from the run, the balance climbs to 620 while the run's coins fall to 0 over the
// same time.
void EndGamePopup::BankCoins(std::function<void()> then) {
  TemporarySaver& run = TemporarySaver::Instance();
  const int runCoins = run.Coins();
  AnalyticsEvents::CoinsReceived(runCoins, "FromLevel");
  _blocker = Tarnwick::UI::ShowBlocker(Tarnwick::UI::LayerManager::Popup());
  // The goal is fixed before the tweens start, because both amounts change from the first step on.
  const int balanceEnd = PlayerData::Coins() + runCoins;
  _banking.Kill();
  _banking = engine::Tweens::Sequence();
  // Each step goes through the setters, so the balance is saved and the counter counts along.
  _banking.Join(engine::Tweens::To([] { return PlayerData::Coins(); }, [](int v) { PlayerData::SetCoins(v); },
                                   balanceEnd, kBankingTime));
  _banking.Join(engine::Tweens::To([] { return TemporarySaver::Instance().Coins(); },
                                   [](int v) { TemporarySaver::Instance().SetCoins(v); }, 0, kBankingTime));
  engine::Handle<EndGamePopup> self(this);
  _banking.OnComplete([self, balanceEnd, then = std::move(then)] {
    // The last step lands exactly, whatever the easing rounded on the way.
    PlayerData::SetCoins(balanceEnd);
    TemporarySaver::Instance().SetCoins(0);
    // The exchange empties the stored blocker while passing it on, so the popup keeps no handle to
    // one already hidden.
    if (EndGamePopup* p = self.Get()) Tarnwick::UI::HideBlocker(std::exchange(p->_blocker, {}));
    // Called even if the popup is gone, so the callers' functions test their own handle.
    then();
  });
}

// Opens the main page before closing the game, with the level unlocked only after a completion. A
// failed run then adds an attempt for its level; a completed one has its attempts reset in
// OnCloseComplete.
void EndGamePopup::CloseGamePage() {
  Out().openMainPage(TemporarySaver::Instance().LevelIndex, _isLevelComplete);
  Out().closeGame();
  if (!_isLevelComplete) TemporarySaver::Instance().IncreaseAttempt(_levelNumber);
}

void EndGamePopup::CloseSelf() {
  // Closed as the back key closes a popup, but not refused by a message box left open.
  const Tarnwick::UI::Type type = Tarnwick::UI::Type::Of(*this);
  Tarnwick::UI::BasePopup::Close(type);
  AnalyticsEvents::BackPressed(type.Name());
}

void EndGamePopup::OnCloseComplete() {
  if (auto* fw = _firework.Get()) fw->SetActive(false);
  // Reset only when the popup has closed, because sharing still reads the attempt count while it
  // is open.
  if (_isLevelComplete) TemporarySaver::Instance().ResetAttempts(_levelNumber);
}

// Stops the tweens before the base class tears down, as they work on this popup's parts.
void EndGamePopup::OnDestroy() {
  _animation.Kill();
  _recordFade.Kill();
  _banking.Kill();
  Popup::OnDestroy();
}

void RegisterEndGamePopup() {
  using Tarnwick::UI::Text;
  engine::ComponentRegistry::Register<EndGamePopup>("EndGamePopup", [](engine::FieldTable<EndGamePopup>& t) {
    // The container is declared in the base class, so its member pointer has the base's type; the
    // cast turns it into one of EndGamePopup, as this field table expects.
    t.Field("_container",
            static_cast<engine::Handle<engine::Transform> EndGamePopup::*>(&Tarnwick::UI::Popup::_container))
        .Field("_percentText", &EndGamePopup::_percentText)
        .Field("_newRecordText", &EndGamePopup::_newRecordText)
        .Field("_finishedText", &EndGamePopup::_finishedText)
        .Field("_scoreText", &EndGamePopup::_scoreText)
        .Field("_attemptText", &EndGamePopup::_attemptText)
        .Field("_coinsText", &EndGamePopup::_coinsText)
        .Field("_sharingRewardText", &EndGamePopup::_sharingRewardText)
        .Field("_doubleCoinsButton", &EndGamePopup::_doubleCoinsButton)
        .Field("_replayButton", &EndGamePopup::_replayButton)
        .Field("_sharingButton", &EndGamePopup::_sharingButton)
        .Field("_exitButton", &EndGamePopup::_exitButton)
        .Field("_menuButtonIcon", &EndGamePopup::_menuButtonIcon)
        .Field("_star1", &EndGamePopup::_star1)
        .Field("_star2", &EndGamePopup::_star2)
        .Field("_star3", &EndGamePopup::_star3)
        .Field("_firework", &EndGamePopup::_firework)
        .Field("_statsTextContainer", &EndGamePopup::_statsTextContainer);
  });
}
