#pragma once
// What the shop's popups call outside themselves: rewarded videos, the desktop's link
// opener and the coin flight to the main page's coin counter. Each entry is bound to the
// game's own by default; tests swap single entries to answer videos and watch links.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/views/ViewParam.h"

struct ShopOut {
  std::function<bool()> isVideoAvailable;
  // Ends in exactly one of the two callbacks.
  std::function<void(std::function<void(bool)> completed, std::function<void()> unavailable)> showVideo;
  std::function<void(const std::string& url)> openLink;
  // Coins fly from `from` to the coin counter on the message-box layer; coins > 0 are
  // credited by the flight, 0 only shows it.
  std::function<void(engine::Vector3 from, int coins)> flyCoins;

  // Where coins fly when set (tests); else the main page's coin icon.
  static engine::Handle<engine::Transform> CoinsTarget;

  static ShopOut& Get();
  static void ResetForTests();
};

// The congratulation message box ("Header" congratulations, "Message" message); `closed`
// (may be empty) runs once it has closed.
void ShowCongratulation(const std::string& message, std::function<void()> closed = nullptr);

// Opens the popup of that type name from the popup table, keeping the popup below; false
// (logged) when no such popup is in the game.
bool OpenPopupByName(const std::string& typeName, Tarnwick::UI::ViewParamPtr param = nullptr);
