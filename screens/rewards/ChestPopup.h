#pragma once
// A chest: a full-screen reel of reward cells spins once and the cell that stops in the
// fourth place from the left is granted. Then a video either pays a coins reward once
// more or spins again. A doubled daily chest spins twice before its buttons show.
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/fx/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "screens/rewards/BonusViews.h"
#include "screens/rewards/ChestRandomizer.h"
#include "screens/views/FullscreenPopup.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class ChestPopup final : public Tarnwick::UI::FullscreenPopup {
 public:
  const char* TypeName() const override { return "ChestPopup"; }

  static constexpr const char* DoubleReward = "DoubleReward";
  static constexpr int RewardIndex = 30;
  static constexpr float ElementSize = 5;
  static constexpr int kRewardCell = 3;
  static constexpr float kSpinTime = 3.5f;
  static constexpr float kSecondSpinDelay = 1;

  // The outward calls that tests answer themselves.
  struct Calls {
    std::function<void(std::function<void(bool)>, std::function<void()>)> showVideo;
    // FlyingCoinsFx::Play: credits the coins itself, onComplete 3 s later.
    std::function<void(engine::Vector3, engine::Vector3, int, std::function<void()>, int)> flyCoins;
  };
  static Calls& Out();
  static void ResetCallsForTests();
  // The storage the reel draws from; the shipped asset unless a test gives its own.
  static void SetStorageForTests(const std::vector<ChestBonusInfo>* storage, uint32_t seed);

  engine::Vector2 _size{35, 6};
  engine::Handle<engine::Transform> _containerElements;
  // The spin's easing as (time, progress) keys over 0..1.
  std::vector<engine::Vector2> _animationCurve;
  engine::Handle<Tarnwick::UI::Text> _rewardText;
  engine::Handle<Tarnwick::UI::Button> _rotateButton;
  engine::Handle<Tarnwick::UI::Button> _doubleClaimButton;
  engine::Handle<Tarnwick::UI::Text> _doubleClaimButtonText;
  // The coin balance beside the reel and the icon the coins fly into.
  engine::Handle<Tarnwick::UI::Text> _coinsText;
  engine::Handle<engine::Transform> _coinsIcon;
  engine::Handle<engine::GameObject> _confetti;
  engine::Handle<engine::GameObject> _confettiLoop;

  // The cells on the reel, left to right.
  const std::vector<engine::Handle<BonusListElement>>& Cells() const { return _bonusListElements; }
  // The cell standing at the reward mark, where the fourth cell stands before a spin.
  BonusListElement* Reward() const;
  float RewardMarkX() const;
  // The x of a cell in the reel's own space.
  float ReelX(const BonusListElement* cell) const;
  ChestRandomizer* Randomizer() const { return _randomizer.get(); }
  bool IsSpinning() const { return _spin.IsActive(); }
  bool IsOpened() const { return _isOpened; }
  // Draws this opening still owes: the spin running or pending, and a doubled chest's second.
  int DrawsOwed() const { return _drawsOwed; }

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseStart() override;
  void OnCloseComplete() override;
  void OnFrame() override;

 private:
  float CellWidth() const;
  void SpawnElement();
  bool RecycleLeftmost();
  void RotateContent(std::function<void()> onComplete);
  void GetReward(int factor, std::function<void()> onComplete);
  // A draw paid without the reel (the popup is closing with draws still owed).
  void GrantWithoutReel();
  void AddCoins(int amount, engine::Vector3 from, std::function<void()> onComplete);
  void AfterReward(int session);
  void ShowButtons();
  void OnDoubleClaim();
  void OnRotate();
  void SetCloseAllowed(bool allowed);
  void ShowCloseButton(bool shown);
  void SetConfetti(bool on);
  void RefreshCoins();

  std::vector<engine::Handle<BonusListElement>> _bonusListElements;
  std::unique_ptr<ChestRandomizer> _randomizer;
  engine::fx::AnimationCurve _curve;
  engine::Tween _spin;
  engine::RoutineHandle _secondSpin;
  bool _isDoubleReward = false;
  bool _isOpened = false;
  bool _videoPending = false;
  int _drawsOwed = 0;
  int _session = 0;
  engine::Subscription _coinsChanged{};
};
