#pragma once
// The developers' popup of switches and buttons that change the game's state. Each
// switch reports its new value in a message box headed "DEBUG MOD". It is reachable only
// in builds configured with the debug menu (RR_DEBUG_MENU): elsewhere Open refuses and
// the buttons do nothing, so a player can neither add coins nor wipe the data.
#include <string>

#include "engine/Object.h"
#include "screens/views/Popup.h"
#include "ui/core/AnimatedButton.h"

class DebugPopup final : public Tarnwick::UI::Popup {
 public:
  static constexpr const char* Header = "DEBUG MOD";
  static constexpr const char* ResetQuestion = "RESET DATA RESTART APPLICATION?";
  static constexpr int GoldStep = 1000;

  // Toggled by its switch; nothing else reads it yet.
  static bool IsDummyAds;

  engine::Handle<AnimatedButton> _revivalsButton;
  engine::Handle<AnimatedButton> _resetDataButton;
  engine::Handle<AnimatedButton> _addGoldButton;
  engine::Handle<AnimatedButton> _adTestButton;
  engine::Handle<AnimatedButton> _completeGamePlusButton;
  engine::Handle<AnimatedButton> _withoutCheckButton;
  engine::Handle<AnimatedButton> _blockDeathButton;
  engine::Handle<AnimatedButton> _resetGamePlusButton;
  engine::Handle<AnimatedButton> _dummyAdsButton;
  engine::Handle<AnimatedButton> _vipButton;

  // Whether this build has the debug menu at all.
  static bool IsAvailable();
  // How the settings popup opens it: false, and nothing opens, without the debug menu.
  static bool Open();

  void SwitchRevivals();
  void ResetData();
  void AddGold();
  void AdTest();
  void CompleteGamePlus();
  void SwitchWithoutCheck();
  void SwitchDeathBlocked();
  void ResetGamePlus();
  void SwitchDummyAds();
  void SwitchVip();

  // Wipes the saved game and quits. Refused, with a message and nothing deleted, unless
  // the data path is the game's own absolute folder. True when it wiped.
  static bool ClearData();
  // The same for a given data folder, which must also be the game's own.
  static bool ClearDataUnder(const std::string& root);
  // Why deleting target would be unsafe: empty when target is a path strictly inside
  // the absolute data folder root (links resolved), else the reason.
  static std::string CheckWipeTarget(const std::string& root, const std::string& target);

  const char* TypeName() const override { return "DebugPopup"; }

 protected:
  void OnCreate() override;

 private:
  static void ShowMessage(const std::string& message);
  static void ShowSwitch(const std::string& text, bool value);
};
