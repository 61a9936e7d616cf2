/*
 * Offers a reward for following one of two social pages. A listener on the main page event counts
 * openings and asks for the popup, OnOpenStart picks the page, joining opens the link and uncovers
 * the claim button, and claiming pays out and saves the claim. The static members are shared by
 * all instances and last for one run, while the claims are kept in preferences. A claim button
 * that is active doubles as the state "joined, not yet paid", which both the claim and the back
 * key test.
 */
#include "screens/shop/InstagramPopup.h"

#include <utility>

#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/progress/LevelsController.h"
#include "meta/characters/CharactersManager.h"
#include "meta/shop/PushWindowsManager.h"
#include "screens/shop/ShopOut.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"

using Tarnwick::UI::ViewParamPtr;

std::string InstagramPopup::InstagramURL = "https://www.instagram.com/tarnwick.rhythmrunner";
std::string InstagramPopup::YouTubeURL = "https://www.youtube.com/@tarnwick.rhythmrunner";
// Kept in memory only, so the count starts again from 0 with each run.
int InstagramPopup::_attemptsCount = 0;
bool InstagramPopup::_instagramShown = false;
bool InstagramPopup::_youtubeShown = false;
InstagramPopup::WindowType InstagramPopup::_currentWindowType = InstagramPopup::WindowType::Instagram;
engine::Subscription InstagramPopup::_mainPageOpened;
bool InstagramPopup::_subscribed = false;

namespace {
// A key that was never saved counts as not claimed.
bool Claimed(const char* key) {
  return engine::PlayerPrefs::HasKey(key) && PrefsSerializer::Load<bool>(key, false);
}
}  // namespace

// Each page is offered at most once per run, and not at all after its reward has been claimed.
bool InstagramPopup::CanShowInstagram() {
  return !_instagramShown && !Claimed(InstagramClaimedKey);
}
bool InstagramPopup::CanShowYouTube() {
  return !_youtubeShown && !Claimed(YouTubeClaimedKey);
}
// Looks at saved claims only; having seen the popup or opened the link does not count.
bool InstagramPopup::IsAnySubscribed() {
  return Claimed(YouTubeClaimedKey) || Claimed(InstagramClaimedKey);
}

// The flag keeps repeated calls from adding the handler twice. The handler is static and captures
// no popup, so it goes on counting after the instance that subscribed is destroyed.
void InstagramPopup::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  _mainPageOpened = PushWindowsManager::CanShowPushWindow.Add([] { OnMainPageOpened(); });
}

void InstagramPopup::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  PushWindowsManager::CanShowPushWindow.Remove(_mainPageOpened);
}

// Resets the in-memory state only; saved claims stay as they are.
void InstagramPopup::ResetForTests() {
  Unsubscribe();
  _attemptsCount = 0;
  _instagramShown = _youtubeShown = false;
  _currentWindowType = WindowType::Instagram;
}

void InstagramPopup::OnMainPageOpened() {
  if (!CanShowInstagram() && !CanShowYouTube()) return;
  // Openings before this level are not counted, since the return comes ahead of the increment.
  if (LevelsController::GetLastUnlockLevel() < 6) return;
  // Asks on the 3rd, 6th, 9th counted opening and so on. The popup type is the same for both
  // pages; OnOpenStart decides which one is shown.
  if (++_attemptsCount % 3 == 0) PushWindowsManager::Show(PushWindowsManager::PopupType::Instagram);
}

void InstagramPopup::OnCreate() {
  engine::Handle<InstagramPopup> self(this);
  if (auto* b = _joinButton.Get())
    b->Click.Add([self] {
      if (InstagramPopup* p = self.Get()) p->OnJoinClick();
    });
  if (auto* b = _infoButton.Get())
    b->Click.Add([self] {
      if (InstagramPopup* p = self.Get()) p->ShowRewardContainer();
    });
  if (auto* b = _claimButton.Get())
    b->Click.Add([self] {
      if (InstagramPopup* p = self.Get()) p->OnClaimClick(true);
    });
  if (auto* b = _backToOfferButton.Get())
    b->Click.Add([self] {
      if (InstagramPopup* p = self.Get()) p->ShowOfferContainer();
    });
  // Listens only while at least one page is left to offer.
  if (CanShowInstagram() || CanShowYouTube()) Subscribe();
}

void InstagramPopup::OnOpenStart(const ViewParamPtr&) {
  _claimed = false;
  // The second test overrides the first, so YouTube wins when both are free. Opening marks the
  // page as shown: the first opening in a run offers YouTube, the next Instagram. If neither is
  // free, the page from the last opening stays.
  if (CanShowInstagram()) _currentWindowType = WindowType::Instagram;
  if (CanShowYouTube()) _currentWindowType = WindowType::YouTube;
  // A swap still running would go on changing the scales set below.
  _swap.Kill();
  if (auto* t = _offerContainer.Get()) t->SetLocalScale({1, 1, 1});
  if (auto* t = _rewardContainer.Get()) t->SetLocalScale({0, 0, 0});
  if (auto* b = _joinButton.Get()) {
    b->gameObject()->SetActive(true);
    b->Show(0.1f);
    b->PlayBounce(0, true);
  }
  if (auto* b = _backToOfferButton.Get()) b->gameObject()->SetActive(true);
  // Hidden until the player joins; this is also what makes ClaimActive false.
  if (auto* b = _claimButton.Get()) b->gameObject()->SetActive(false);
  const bool youtube = _currentWindowType == WindowType::YouTube;
  if (auto* s = _icon.Get()) s->SetSprite(youtube ? "youTube" : "instagram");
  if (auto* t = _label.Get())
    t->SetValue(Texts::Messages::SubscribeInstagram(youtube ? "YOUTUBE" : "INSTAGRAM"));
  (youtube ? _youtubeShown : _instagramShown) = true;
  if (auto* t = _coinsText.Get()) t->SetValue(std::to_string(CoinsReward) + "<q=Coin>");
  // After a first follow the card shows what the second brings: a stronger Blonde.
  _card.Show(_characterContainer.Get(), _characterName.Get(), CharacterReward, gameObject()->layer(),
             CharacterTypeName(CharacterReward));
}

bool InstagramPopup::ClaimActive() const {
  AnimatedButton* b = _claimButton.Get();
  return b && b->gameObject()->activeSelf();
}

void InstagramPopup::OnJoinClick() {
  if (State != ViewState::Open) return;
  ShopOut::Get().openLink(_currentWindowType == WindowType::YouTube ? YouTubeURL : InstagramURL);
  // This page was marked as shown on opening, so the test really asks whether the other one is
  // left.
  if (!CanShowInstagram() && !CanShowYouTube()) Unsubscribe();
  ShowRewardContainer();
  if (auto* b = _joinButton.Get()) {
    b->BounceStop();
    b->Hide(AnimationTime);
  }
  if (auto* b = _claimButton.Get()) {
    b->gameObject()->SetActive(true);
    b->Show(AnimationTime);
  }
  // Once joined, the player can no longer go back to the offer.
  if (auto* b = _backToOfferButton.Get()) b->gameObject()->SetActive(false);
  AnalyticsEvents::SocialLinkClick(_currentWindowType == WindowType::YouTube ? "YouTube" : "Instagram");
}

// Pays the reward once. With showAnimation the coins fly from the button; without it, as on the
// back key, they are added to the balance directly.
void InstagramPopup::OnClaimClick(bool showAnimation) {
  if (_claimed || State != ViewState::Open || !ClaimActive()) return;
  // Set before anything is paid, so a second tap during the close stops at the check above.
  _claimed = true;
  if (showAnimation) {
    engine::Vector3 from{0, 0, -9};
    if (auto* b = _claimButton.Get()) from = b->transform()->position();
    ShopOut::Get().flyCoins(from, CoinsReward);
  } else {
    PlayerData::SetCoins(PlayerData::Coins() + CoinsReward);
  }
  AnalyticsEvents::CoinsReceived(CoinsReward, "SocialNetwork");
  if (CharactersManager::IsInitialized()) {
    // Has to be asked before this claim is saved below. Asked afterwards, it would be true even
    // for a first follow, which would then raise the character's level instead of unlocking it.
    if (IsAnySubscribed()) {
      CharactersManager::GetCharacterData(CharacterReward).LevelManager().IncreaseLevel();
    } else {
      CharactersManager::SetCharacterAvailable(CharacterReward, true);
      AnalyticsEvents::CharacterUnlocked(CharacterTypeName(CharacterReward), "BySocialNetwork");
    }
  } else {
    engine::Log::Warning("[InstagramPopup] no characters loaded: only the coins are given");
  }
  PrefsSerializer::Save(_currentWindowType == WindowType::YouTube ? YouTubeClaimedKey : InstagramClaimedKey,
                        true);
  // The base's back: this popup's own back key would claim again.
  Popup::BackPressed();
}

// Leaving after joining still pays, without the coin flight. OnClaimClick closes the popup itself,
// hence the return.
void InstagramPopup::BackPressed() {
  if (ClaimActive() && !_claimed && State == ViewState::Open &&
      Tarnwick::UI::BaseMessageBox::IsQueueEmpty() && !Tarnwick::UI::BackManager::IsLocked) {
    OnClaimClick(false);
    return;
  }
  Popup::BackPressed();
}

// Appended one after the other: the offer shrinks away completely before the reward grows, so the
// swap takes twice AnimationTime. The info button uses it too, as a preview that does not uncover
// the claim button.
void InstagramPopup::ShowRewardContainer() {
  _swap.Kill();
  _swap = engine::Tweens::Sequence();
  if (auto* t = _offerContainer.Get()) _swap.Append(engine::TransformTweens::DOScale(t, 0.0f, AnimationTime));
  if (auto* t = _rewardContainer.Get())
    _swap.Append(engine::TransformTweens::DOScale(t, 1.0f, AnimationTime));
}

void InstagramPopup::ShowOfferContainer() {
  // Killing the other direction first keeps two sequences from pulling the same containers apart
  // when the buttons are pressed quickly.
  _swap.Kill();
  _swap = engine::Tweens::Sequence();
  if (auto* t = _rewardContainer.Get())
    _swap.Append(engine::TransformTweens::DOScale(t, 0.0f, AnimationTime));
  if (auto* t = _offerContainer.Get()) _swap.Append(engine::TransformTweens::DOScale(t, 1.0f, AnimationTime));
}

void InstagramPopup::OnCloseComplete() {
  // Gives the character back to the pool at each close; the next opening borrows one again.
  _card.Clear();
  if (auto* b = _joinButton.Get()) b->BounceStop();
}

void InstagramPopup::OnDestroy() {
  _swap.Kill();
  // Covers a popup destroyed while open; after a normal close the card is already empty and this
  // does nothing.
  _card.Clear();
  Popup::OnDestroy();
}

void RegisterInstagramPopup() {
  engine::ComponentRegistry::Register<InstagramPopup>(
      "InstagramPopup", [](engine::FieldTable<InstagramPopup>& t) {
        using P = InstagramPopup;
        // The casts turn pointers to base class members into pointers to members of
        // InstagramPopup, the type this table is built for.
        t.Field("_container",
                static_cast<engine::Handle<engine::Transform> P::*>(&Tarnwick::UI::Popup::_container))
            .Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> P::*>(
                                      &Tarnwick::UI::BasePopup::CloseButton))
            .Field("_offerContainer", &P::_offerContainer)
            .Field("_rewardContainer", &P::_rewardContainer)
            .Field("_characterContainer", &P::_characterContainer)
            .Field("_joinButton", &P::_joinButton)
            .Field("_claimButton", &P::_claimButton)
            .Field("_infoButton", &P::_infoButton)
            .Field("_backToOfferButton", &P::_backToOfferButton)
            .Field("_label", &P::_label)
            .Field("_coinsText", &P::_coinsText)
            .Field("_characterName", &P::_characterName)
            .Field("_icon", &P::_icon);
      });
}
