/*
 * Turns a press on the button into one outcome for the level selected on the map, and keeps the
 * label in step with it. The press goes through TryStartGame, which checks the character first and
 * then the level, and CheckLivesAndStart, which may put a refill question before the start. The
 * steps from there on are static and serve as callbacks for videos and dialogs, so they hold no
 * button and read the selection, the character and the lives afresh when they run. The tutorial
 * hand and its raised layers are let go around the first press.
 */
#include "screens/main/PlayButton.h"

#include <string>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Template.h"
#include "gameplay/hints/HandAnimation.h"
#include "gameplay/map/Levels.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/progress/LevelsData.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharacterLives.h"
#include "meta/characters/CharactersManager.h"
#include "meta/shop/Pack.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/Subscription.h"
#include "platform/ads/AdvertisementsController.h"
#include "screens/main/ViewsByName.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "screens/messages/MonologHelper.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/core/Recycler.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::UI::MakeViewParam;

void RegisterPlayButton() {
  engine::ComponentRegistry::Register<PlayButton>("PlayButton", [](engine::FieldTable<PlayButton>& t) {
    t.Field("_button", &PlayButton::_button)
        .Field("_buttonText", &PlayButton::_buttonText)
        .Field("_hand", &PlayButton::_hand);
  });
}

// Both callbacks capture a handle and resolve it when called, so an event that arrives once the
// handle is empty does nothing. The subscriptions are kept because OnDestroy has to take them out
// again.
void PlayButton::Awake() {
  engine::Handle<PlayButton> self(this);
  if (Tarnwick::UI::Button* button = _button.Get())
    _clickSub = button->Click.Add([self] {
      if (PlayButton* p = self.Get()) p->OnClickPlayButton();
    });
  else
    engine::Log::Error("[PlayButton] No button on " + gameObject()->name());
  // The label is set from code, so a change of language has to write it again.
  _languageSub = Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
    if (PlayButton* p = self.Get()) p->InitPlayButtonText();
  });
}

// The template's hand points at the button for the tutorial's way back to the map (the
// first visit of the page, its cut-scene included); a returning player never sees it.
void PlayButton::OnEnable() {
  // Once ReleaseHand has run the handle is empty, and later enables stop here.
  HandAnimation* hand = _hand.Get();
  if (!hand) return;
  if (Tutorial::IsOver() && !Tutorial::IsCutscene)
    ReleaseHand();
  else
    hand->Play();
}

// Reached from both OnEnable and the click. Resetting the handle makes a second call harmless, as
// the hand is given to the Recycler once.
void PlayButton::ReleaseHand() {
  if (HandAnimation* hand = _hand.Get()) Tarnwick::UI::Recycler::Release(hand);
  _hand.Reset();
}

void PlayButton::OnDestroy() {
  if (Tarnwick::UI::Button* button = _button.Get()) button->Click.Remove(_clickSub);
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageSub);
}

int PlayButton::SelectedLevel() {
  Level* level = Levels::CurrentSelectLevel();
  return level ? level->Index() : 1;
}

// Tests GetCanPlay and then IsUnlocked, in the same order as TryStartGame, so the label and the
// press agree. An unlocked level that cannot be played yet gets the play text with the Video tag
// after it. Change the two methods together.
void PlayButton::InitPlayButtonText() {
  Tarnwick::UI::Text* text = _buttonText.Get();
  if (!text) return;
  const int n = SelectedLevel();
  if (LevelsController::GetCanPlay(n))
    text->SetValue(Texts::Buttons::Play());
  else if (LevelsController::IsUnlocked(n))
    text->SetValue(Texts::Buttons::Play() + "<q=Video>");
  else
    text->SetValue(Texts::Buttons::UnlockLevel());
}

void PlayButton::OnClickPlayButton() {
  TryStartGame();
  // The tutorial is marked over as the page opens after its first level, so the hand the
  // player was led to goes at the first press whatever the flag says.
  ReleaseHand();
  // The layer releases below belong to the unfinished tutorial; once it is over the press ends
  // here.
  if (Tutorial::IsOver()) return;
  if (Tarnwick::UI::Button* button = _button.Get()) Tutorial::ReleaseLayer(button->gameObject());
  Tutorial::ReleaseCameraRaycastLayer();
}

void PlayButton::TryStartGame() {
  // Before the characters are initialized this check is skipped, and CheckLivesAndStart skips the
  // lives as well, so the level can start without character data.
  if (CharactersManager::IsInitialized() && !CharactersManager::IsCurrentAvailable()) {
    // The customization area's unlock hint is not in the game yet: the header stands in.
    const std::string header = Texts::UnlockCharacter::CharacterLocked();
    auto param = MakeViewParam(Monolog::HeaderKey, header);
    param->Add(Monolog::MessageKey, header);
    Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
    return;
  }
  if (CharactersManager::IsInitialized())
    CharactersManager::SetCharacterUsed(CharactersManager::Current(), true);
  const int n = SelectedLevel();
  // The order matters: a playable level goes on to the lives, a locked one to the coin popup, and
  // the video is offered just for a level that is unlocked but still waits for its video.
  if (LevelsController::GetCanPlay(n)) {
    CheckLivesAndStart();
  } else if (!LevelsController::IsUnlocked(n)) {
    ViewsByName::OpenPopup("UnlockLevelPopup", MakeViewParam("LevelIndex", n));
  } else if (!LevelsController::IsVideoUnlocked(n)) {
    AdvertisementsController::ShowVideo(&PlayButton::OnUnlockVideoWatched,
                                        &PlayButton::OnLevelUnlockVideoUnavailable);
  }
}

namespace {
// Looks the selection up when it runs, which may be long after the press, when a dialog or video
// has ended. With no selection it logs an error and starts nothing.
void StartSelected() {
  if (Level* level = Levels::CurrentSelectLevel())
    level->StartLevel();
  else
    engine::Log::Error("[PlayButton] No level is selected on the map");
}
}  // namespace

void PlayButton::CheckLivesAndStart() {
  if (!CharactersManager::IsInitialized()) {
    StartSelected();
    return;
  }
  CharacterLives& lives = CharactersManager::GetCurrentCharacterData().LivesManager();
  // One missing life is enough to bring up the question: with a maximum of 3, having 3 starts at
  // once and having 2 asks first.
  if (lives.CurrentConsumableLives() >= lives.MaxConsumableLives()) {
    StartSelected();
    return;
  }
  // A subscriber gets the refill without the question or the video; OnRestoreLives also starts the
  // level, hence the return.
  if (Subscription::Enabled) {
    OnRestoreLives(true);
    return;
  }
  auto param = MakeViewParam(Dialog::MessageKey, Texts::Messages::RestoreLives());
  param->Add(Dialog::PositiveKey, Dialog::Action([] {
               AdvertisementsController::ShowVideo(&PlayButton::OnRestoreLives,
                                                   [] { MonologHelper::ShowNotAvailableMonolog(); });
             }));
  // Declining still starts the level, with the lives left as they are.
  param->Add(Dialog::NegativeKey, Dialog::Action(&StartSelected));
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

// A video that did not succeed skips the refill but not the start, so the player gets into the
// level either way.
void PlayButton::OnRestoreLives(bool success) {
  if (success && CharactersManager::IsInitialized())
    CharactersManager::GetCurrentCharacterData().LivesManager().RestoreAllLives();
  StartSelected();
  AnalyticsEvents::VideoWatched("RestoreLives");
}

// Unlike the lives refill, an unwatched video ends the attempt here. A watched one unlocks the
// level before the lives check, so the refill question can still follow a level's unlock video.
void PlayButton::OnUnlockVideoWatched(bool watched) {
  if (!watched) return;
  if (Level* level = Levels::CurrentSelectLevel()) level->AdUnlock();
  CheckLivesAndStart();
  AnalyticsEvents::VideoWatched("LevelUnlock");
}

void PlayButton::OnLevelUnlockVideoUnavailable() {
  // The network is tested when this callback runs, not when the video failed: online leads to the
  // purchase of all levels, offline to the coin price, which needs no store.
  MonologHelper::ShowNotAvailableMonolog([] {
    if (engine::Platform::IsNetworkReachable())
      ShowBuyLevelsUnlockDialog();
    else
      ShowUnlockLevelForCoinsDialog();
  });
}

// No negative action is given, so declining just closes the dialog.
void PlayButton::ShowBuyLevelsUnlockDialog() {
  auto param = MakeViewParam(Dialog::MessageKey, Texts::Messages::BuyUnlockAllLevels(
                                                     PurchaseManager::GetPackPrice(Pack::UnlockAllLevels)));
  param->Add(Dialog::PositiveKey, Dialog::Action([] { PurchaseManager::BuyPack(Pack::UnlockAllLevels); }));
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

// Passing LevelCost overrides the full price the popup would otherwise look up: a level that costs
// 75 is offered for 37.
void PlayButton::ShowUnlockLevelForCoinsDialog() {
  const int n = SelectedLevel();
  auto param = MakeViewParam("LevelIndex", n);
  // Half price in whole coins, rounded down.
  param->Add("LevelCost", LevelsData::Instance().GetLevelCost(n) / 2);
  ViewsByName::OpenPopup("UnlockLevelPopup", param);
}
