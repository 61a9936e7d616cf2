#pragma once
// The coin boosters the player holds: at most one per kind, merged when granted again,
// kept in "/BoostersData.bin". Each booster held makes a coin worth its value once more.
#include <string>

#include "core/List.h"
#include "engine/Event.h"
#include "meta/rewards/BoosterData.h"

class BoostersManager {
 public:
  static constexpr const char* kFileName = "/BoostersData.bin";
  static constexpr const char* KeySpecialOffer = "SpecialOffer";

  static Tarnwick::List<BoosterData> Data;
  static bool IsInit;
  static bool IsSpecialOfferActive;

  static engine::Event<BoosterData> BoosterAdded;
  static engine::Event<BoosterData> Changed;
  static engine::Event<BoosterData> Removed;

  static std::string Path();

  // Once per start, after the network-time request ended.
  static void Initialize();
  // value × (1 + the boosters held).
  static int CoinsBoost(int value);
  static void Add(BoosterType type, float durationMinutes, bool unlimitedBonus);
  static void Add(BoosterData data);
  static void Remove(BoosterType type);
  static void Remove(const BoosterData& data);
  // Removes every limited booster whose end has passed. The manager runs it on every
  // tick itself, so a booster ends even when no badge counts it down.
  static void RemoveExpired();
  static void SaveData();
  static void LoadData();
  static void ClearData();
};
