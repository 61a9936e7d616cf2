#pragma once
// What the character screens call outside themselves, each bound to the game's own by
// default. Tests swap single entries to answer videos and to watch what leaves.
#include <functional>
#include <string>

#include "core/CharacterType.h"
#include "meta/shop/Pack.h"
#include "ui/views/ViewParam.h"

struct CustomizationLinks {
  // A rewarded video: exactly one of the two callbacks runs.
  std::function<void(std::function<void(bool)> completed, std::function<void()> unavailable)> showVideo;
  // The no-video message.
  std::function<void()> showNotAvailable;
  // The shop, over what is open.
  std::function<void(Tarnwick::UI::ViewParamPtr)> openShop;
  // The chest popup without parameters.
  std::function<void()> openChest;
  // The primary analytics service's purchase report of a coin spend.
  std::function<void(const std::string& id, const std::string& type, int amount, double price,
                     const std::string& currency)>
      reportPurchase;
  std::function<void(Pack)> buyPack;
  std::function<std::string(CharacterType)> packPrice;
  // The main page's play label.
  std::function<void(bool animated)> setPlayButtonText;
  // The run after the choice popup has closed.
  std::function<void()> startGame;
  // Main page open, level closed.
  std::function<void()> openMenu;
  std::function<bool()> suggestRestoreLivesOnRestart;
  std::function<bool()> subscriptionEnabled;

  static CustomizationLinks& Get();
  static void ResetForTests();
};

// Opens a popup by its type name through the popup table, so whichever class holds the
// name when the game is put together is the one reached; logs once when none is loaded.
void OpenPopupByName(const std::string& typeName, Tarnwick::UI::ViewParamPtr param, bool closeLast);
