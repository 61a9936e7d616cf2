#pragma once
// Coins for the hours since the game was last left, four times as many after a video.
// Loaded with every popup; nothing opens it yet, so in a running game it only keeps the
// time the game was last left, saved on every quit.
#include "core/DateTime.h"
#include "engine/Object.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class OfflineRewardPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "OfflineRewardPopup"; }

  static constexpr float Reward1H = 8.333333f;
  static constexpr int Reward1D = 200;
  static constexpr int MaxReward2D = 400;
  static constexpr int MinTimeRewardH = 1;
  static constexpr int kVideoFactor = 4;
  static constexpr const char* KeyLastDateInGame = "KeyLastDateInGame";

  engine::Handle<Tarnwick::UI::Button> _videoButton, _claimButton;
  engine::Handle<Tarnwick::UI::Text> _videoButtonText, _claimButtonText;

  // False once shown in this process; otherwise loads (or, the very first time, saves)
  // the last date and says whether there is something to pay.
  static bool IsCanShow();
  // -1 for nothing: no last date, or under an hour away; else the hours' coins, at most 400.
  static int CalculateReward();
  static int Reward() { return _reward; }
  static Tarnwick::DateTime LastDateInGame() { return _lastDateInGame; }
  static void SetLastDateInGame(Tarnwick::DateTime value) { _lastDateInGame = value; }
  static void ResetForTests();

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;

 private:
  void Pay(int factor);
  void OnVideo();
  static void SaveLastDate();

  static Tarnwick::DateTime _lastDateInGame;
  static bool _isFirstSession;
  static int _reward;
  static bool _wasShown;
  // Set by the first payment of an opening: a second tap before the popup is gone pays nothing.
  bool _paid = false;
  bool _videoPending = false;
};
