#pragma once
// The follow rewards: an invitation to follow the game's photo page and its video
// channel, offered over the main page on every third opening once level 6 is unlocked.
// Opening the link makes the reward claimable: 1500 coins and the Blonde character for the
// first follow, 1500 coins and one Blonde upgrade level for the second. Each service is
// offered at most once a run, and never again once claimed.
#include <string>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SimpleSprite.h"
#include "engine/tween/Sequence.h"
#include "screens/shop/CharacterCard.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"

class InstagramPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "InstagramPopup"; }

  enum class WindowType : int { Instagram = 0, YouTube = 1 };
  static constexpr int CoinsReward = 1500;
  static constexpr CharacterType CharacterReward = CharacterType::Blonde;
  static constexpr float AnimationTime = 0.2f;
  static constexpr const char* InstagramClaimedKey = "InstagramRewardClaimed";
  static constexpr const char* YouTubeClaimedKey = "YouTubeRewardClaimed";
  // The two follow links: settings of the build.
  static std::string InstagramURL;
  static std::string YouTubeURL;

  engine::Handle<engine::Transform> _offerContainer, _rewardContainer, _characterContainer;
  engine::Handle<AnimatedButton> _joinButton, _claimButton;
  engine::Handle<Tarnwick::UI::Button> _infoButton, _backToOfferButton;
  engine::Handle<Tarnwick::UI::Text> _label, _coinsText, _characterName;
  engine::Handle<engine::SimpleSprite> _icon;

  static bool CanShowInstagram();
  static bool CanShowYouTube();
  static bool IsAnySubscribed();
  // The offer queue's CanShowPushWindow handler.
  static void OnMainPageOpened();
  WindowType CurrentWindowType() const { return _currentWindowType; }
  bool ClaimActive() const;

  void OnJoinClick();
  void OnClaimClick(bool showAnimation);
  void OnDestroy() override;
  // Forgets the run's counters and flags (tests).
  static void ResetForTests();

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnCloseComplete() override;
  void BackPressed() override;

 private:
  void ShowRewardContainer();
  void ShowOfferContainer();
  static void Subscribe();
  static void Unsubscribe();

  static int _attemptsCount;
  static bool _instagramShown, _youtubeShown;
  static WindowType _currentWindowType;
  static engine::Subscription _mainPageOpened;
  static bool _subscribed;
  // This opening's reward was taken: a second tap during the close takes nothing.
  bool _claimed = false;
  CharacterCard _card;
  engine::Sequence _swap;
};
