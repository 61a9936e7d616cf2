#pragma once
// The cinema: the offer on show as one or two rewards to choose from, a claim paid for
// by a rewarded video (every sixth free), the progress towards the free claim, and the
// cool-down between claims. A watched video brings the chosen reward up alone; it is
// granted on OK, and also when the player leaves that screen with the back key.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "meta/rewards/BonusInfo.h"
#include "meta/shop/RewardCinema.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"

class CinemaPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "CinemaPopup"; }

  // One side of the offer: its button, slot, chosen mark, reward icon and amount.
  struct Side {
    engine::Handle<Tarnwick::UI::Button> button;
    engine::Handle<engine::SpriteBase> slot;
    engine::Handle<engine::GameObject> selectIcon;
    engine::Handle<engine::SimpleSprite> icon;
    engine::Handle<Tarnwick::UI::Text> amount;
  };

  engine::Handle<engine::Transform> _rewardContainer, _coolDownContainer, _thanksContainer, _cinemaContainer;
  engine::Handle<engine::Transform> _youRewardContainer, _freeRewardProgress;
  engine::Handle<Tarnwick::UI::Text> _changeRewardText, _coolDownRewardtext, _claimButtonText, _headerText;
  engine::Handle<AnimatedButton> _claimButton;
  engine::Handle<Tarnwick::UI::Button> _leftRewardButton, _rightRewardButton;
  engine::Handle<engine::SpriteBase> _leftRewardSprite, _rightRewardSprite;
  engine::Handle<engine::GameObject> _leftButtonSelectIcon, _rightButtonSelectIcon;
  engine::Handle<engine::SimpleSprite> _leftRewardIcon, _rightRewardIcon;
  engine::Handle<Tarnwick::UI::Text> _leftRewardText, _rightRewardText;
  engine::Handle<engine::SimpleSprite> _youRewardIcon;
  engine::Handle<Tarnwick::UI::Text> _youRewardText;
  std::vector<engine::Handle<engine::GameObject>> _freeAcceptIcons;

  bool IsYourRewardShown() const { return _isYourRewardShown; }
  bool IsWatchingVideo() const { return _isWatchingVideo; }
  bool HasRightReward() const { return _rewardCinema.Reward.size() > 1; }
  // The chosen reward's asset entry, or null before one is chosen.
  const BonusInfo* SelectedReward() const { return _selected ? &*_selected : nullptr; }
  int RewardIndexShown() const { return _rewardIndexShown; }

  void OnClickClaimButton();
  void SelectReward(bool isLeft);
  void OnDestroy() override;

  // "mm:ss" of the seconds left (minutes and seconds, two digits each).
  static std::string FormatTime(float seconds);

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnCloseComplete() override;
  void BackPressed() override;

 private:
  void UpdateClaimButtonText();
  void ShowFreeAcceptsIcon(int count);
  void SetVisibleReward(bool isVisible, bool force);
  void InitNewRewards();
  void ShowReward(Side& side, const BonusInfo* info);
  void SuccessRewardVideo(bool success);
  void ShowYourReward();
  // Grants the chosen reward once per claim; closes the popup when `close`.
  void GetReward(bool close);

  Side _left, _right;
  RewardCinema _rewardCinema;
  int _rewardIndexShown = -1;
  std::vector<BonusInfo> _rewards;
  std::optional<BonusInfo> _selected;
  bool _isYourRewardShown = false;
  bool _isWatchingVideo = false;
  float _rightButtonX = 0;
  engine::Sequence _animation;
  std::vector<std::function<void()>> _unsubscribe;
};
