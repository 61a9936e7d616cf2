/*
 * Gives developers buttons that change the game's state, and guards the one that wipes the saved
 * data. OnCreate ties each button to a method; the switches flip a static flag and report the new
 * value, while the reset asks first. A confirmed reset goes through ClearData to ClearDataUnder,
 * which has CheckWipeTarget examine the paths before the first deletion. The switched flags are
 * static, so they outlast the popup and hold until the program ends or something else sets them.
 */
#include "screens/debug/DebugPopup.h"

#include <filesystem>

#include "core/CharacterType.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/RevivalsController.h"
#include "meta/characters/CharacterDataLoader.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyQuestsController.h"
#include "meta/shop/Subscription.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "ui/views/BaseMessageBox.h"

#ifndef RR_DEBUG_MENU
// The build may define this beforehand; left undefined, the popup counts as unavailable.
#define RR_DEBUG_MENU 0
#endif

namespace fs = std::filesystem;

bool DebugPopup::IsDummyAds = false;

namespace {
constexpr int kLastPlanet = 10;
}  // namespace

// Registered in builds without the debug menu too, so a view that names the component can still be
// created; OnCreate then leaves it without actions.
void RegisterDebugPopup() {
  engine::ComponentRegistry::Register<DebugPopup>("DebugPopup", [](engine::FieldTable<DebugPopup>& t) {
    t.Field("_container", &DebugPopup::_container)
        .Field("CloseButton", &DebugPopup::CloseButton)
        .Field("_revivalsButton", &DebugPopup::_revivalsButton)
        .Field("_resetDataButton", &DebugPopup::_resetDataButton)
        .Field("_addGoldButton", &DebugPopup::_addGoldButton)
        .Field("_adTestButton", &DebugPopup::_adTestButton)
        .Field("_completeGamePlusButton", &DebugPopup::_completeGamePlusButton)
        .Field("_withoutCheckButton", &DebugPopup::_withoutCheckButton)
        .Field("_blockDeathButton", &DebugPopup::_blockDeathButton)
        .Field("_resetGamePlusButton", &DebugPopup::_resetGamePlusButton)
        .Field("_dummyAdsButton", &DebugPopup::_dummyAdsButton)
        .Field("_vipButton", &DebugPopup::_vipButton);
  });
}

bool DebugPopup::IsAvailable() {
  return RR_DEBUG_MENU != 0;
}

// The result tells the caller whether the popup was asked to open; a refusal is also logged.
bool DebugPopup::Open() {
  if (!IsAvailable()) {
    engine::Log::Warning("[DebugPopup] This build has no debug menu");
    return false;
  }
  Tarnwick::UI::BasePopup::Open<DebugPopup>();
  return true;
}

void DebugPopup::OnCreate() {
  // Without the debug menu the buttons stay unbound: a view that got on screen anyway
  // still changes nothing.
  if (!IsAvailable()) return;
  engine::Handle<DebugPopup> self(this);
  // Pairs a button with a member function. The click goes through the handle, so it does nothing
  // once the popup is gone, and a button missing from the view is skipped.
  auto bind = [self](const engine::Handle<AnimatedButton>& button, void (DebugPopup::*action)()) {
    if (AnimatedButton* b = button.Get())
      b->Click.Add([self, action] {
        if (DebugPopup* p = self.Get()) (p->*action)();
      });
  };
  bind(_revivalsButton, &DebugPopup::SwitchRevivals);
  bind(_resetDataButton, &DebugPopup::ResetData);
  bind(_addGoldButton, &DebugPopup::AddGold);
  bind(_adTestButton, &DebugPopup::AdTest);
  bind(_completeGamePlusButton, &DebugPopup::CompleteGamePlus);
  bind(_withoutCheckButton, &DebugPopup::SwitchWithoutCheck);
  bind(_blockDeathButton, &DebugPopup::SwitchDeathBlocked);
  bind(_resetGamePlusButton, &DebugPopup::ResetGamePlus);
  bind(_dummyAdsButton, &DebugPopup::SwitchDummyAds);
  bind(_vipButton, &DebugPopup::SwitchVip);
}

void DebugPopup::ShowMessage(const std::string& message) {
  auto param = Tarnwick::UI::MakeViewParam(Monolog::HeaderKey, std::string(Header));
  param->Add(Monolog::MessageKey, message);
  Tarnwick::UI::BaseMessageBox::Open<Monolog>(param);
}

// The value is appended directly, so the text must bring its own trailing space: "Is VIP: "
// becomes "Is VIP: True".
void DebugPopup::ShowSwitch(const std::string& text, bool value) {
  ShowMessage(text + (value ? "True" : "False"));
}

void DebugPopup::SwitchRevivals() {
  RevivalsController::IsDebugMod = !RevivalsController::IsDebugMod;
  ShowSwitch("UNLIMITED REVIVALS ", RevivalsController::IsDebugMod);
}

void DebugPopup::ResetData() {
  auto param = Tarnwick::UI::MakeViewParam(Dialog::MessageKey, std::string(ResetQuestion));
  // Only the positive answer wipes. ClearData is static, so the action works even if this popup
  // has closed meanwhile.
  param->Add(Dialog::PositiveKey, Dialog::Action([] { ClearData(); }));
  Tarnwick::UI::BaseMessageBox::Open<Dialog>(param);
}

void DebugPopup::AddGold() {
  // A balance of 2500 becomes 3500. Going through the setter leaves the update to PlayerData.
  PlayerData::SetCoins(PlayerData::Coins() + GoldStep);
}

void DebugPopup::AdTest() {
  engine::Log::Info("[DebugPopup] This build has no ad mediation test suite to open");
}

void DebugPopup::CompleteGamePlus() {
  // The finished flag is set directly, with no level played, and the level then moves to the last
  // planet.
  GamePlusController::IsFinished = true;
  GamePlusController::SetCurrentLevel(kLastPlanet);
}

void DebugPopup::SwitchWithoutCheck() {
  GamePlusController::IsWithoutCheck = !GamePlusController::IsWithoutCheck;
  ShowSwitch("BLOCK CONDITION FOR GAME + ", GamePlusController::IsWithoutCheck);
}

void DebugPopup::SwitchDeathBlocked() {
  GamePlusController::IsDeathBlocked = !GamePlusController::IsDeathBlocked;
  ShowSwitch("SAVE PROGRESS AFTER DEATH IN THE GAME + ", GamePlusController::IsDeathBlocked);
}

void DebugPopup::ResetGamePlus() {
  // Puts level and character back to the start; the finished flag and the two condition switches
  // keep their values.
  GamePlusController::SetCurrentLevel(1);
  GamePlusController::SetCurrentCharacter(CharacterType::MusicBoy);
  ShowMessage("GAME + RESETED");
}

void DebugPopup::SwitchDummyAds() {
  IsDummyAds = !IsDummyAds;
  ShowSwitch("Is dummy ADS: ", IsDummyAds);
}

void DebugPopup::SwitchVip() {
  Subscription::Enabled = !Subscription::Enabled;
  ShowSwitch("Is VIP: ", Subscription::Enabled);
}

// Returns the reason for refusing, or an empty string when the target may be deleted. Both paths
// are resolved before they are compared, since a plain prefix test would be fooled by links and
// "..". With root /data/game, the target /data/game/save/../../other resolves to /data/other and
// is refused.
std::string DebugPopup::CheckWipeTarget(const std::string& root, const std::string& target) {
  if (root.empty()) return "the data path is empty";
  const fs::path rootPath(root);
  if (!rootPath.is_absolute()) return "the data path " + root + " is not absolute";
  std::error_code ec;
  // Resolves links in the part that exists and normalizes the rest, so a file not yet written can
  // be checked. The error code keeps a failure from throwing.
  const fs::path base = fs::weakly_canonical(rootPath, ec);
  if (ec) return "the data path " + root + " cannot be resolved: " + ec.message();
  // With the root of the file system as base, every path on it would count as inside.
  if (base == base.root_path()) return "the data path " + root + " is the file system's root";
  if (target.empty() || !fs::path(target).is_absolute()) return "the path " + target + " is not absolute";
  const fs::path resolved = fs::weakly_canonical(fs::path(target), ec);
  if (ec) return "the path " + target + " cannot be resolved: " + ec.message();
  // /data/game/quests gives "quests" and passes. The folder itself gives ".", a path outside
  // begins with "..", and a path on another drive gives an empty result; these three are refused.
  const fs::path relative = resolved.lexically_relative(base);
  if (relative.empty() || relative == "." || *relative.begin() == "..")
    return "the path " + target + " is not inside the data folder " + root;
  return {};
}

bool DebugPopup::ClearData() {
  return ClearDataUnder(engine::Application::persistentDataPath());
}

bool DebugPopup::ClearDataUnder(const std::string& root) {
  std::string why;
  // The strings are compared exactly, so even a trailing slash makes the folder count as foreign
  // and the wipe is refused.
  if (root != engine::Application::persistentDataPath())
    why = "the path " + root + " is not the game's data folder";
  // Every file the wipe touches, each by its owner's own path.
  for (const std::string& target :
       {CharacterDataLoader::DataFolder(), DailyQuestsController::Path(), BoostersManager::Path()})
    if (why.empty()) why = CheckWipeTarget(root, target);
  // One bad path refuses the whole wipe, and why holds the first reason found. Nothing has been
  // deleted at this point.
  if (!why.empty()) {
    engine::Log::Error("[DebugPopup] Data not reset: " + why);
    ShowMessage("DATA NOT RESET: " + why);
    return false;
  }
  CharacterDataLoader::ClearData();
  DailyQuestsController::ClearData();
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  DailyQuestsController::DeleteData();
  BoostersManager::ClearData();
  // Quitting comes after the wipe steps, because the running game may still hold values loaded
  // from the old data.
  engine::Application::Quit();
  return true;
}
