#pragma once
// The character catalogue: how each of the 26 characters is unlocked, its lives, its
// upgrade levels with their prices and skins, and its clothes' colours. Design data,
// loaded once from the asset "Character/CharacterStorage".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Math.h"
#include "engine/gfx/Material.h"

// How a locked character becomes available; the screens carry out what each means.
enum class UnlockCharacterType : int32_t {
  CanBuyCoinAndPurchase = 0,
  ChestAndPurchase = 1,
  Vip = 2,  // the subscription's goods on iPhone; read as VideoAd everywhere else
  LevelCompleteReward = 3,
  DailyReward = 4,
  UnlockAll = 5,
  VideoAd = 6,
};
std::string UnlockCharacterTypeName(UnlockCharacterType kind);

// Which clip library the drawing plays: "MusicBoy/..." or "FemaleCharacter/...".
enum class CharacterAnimationType : int32_t { Male = 0, Female = 1 };

// One colour set of a character's clothes, in the order the recolouring pairs them with
// the catalogue's template colours.
struct CustomCharacter {
  engine::Color TopWearColor;
  engine::Color TopWearShadowColor;
  engine::Color TopSupWearColor;
  engine::Color BottomWearColor;
  engine::Color BottomWearShadowColor;
  engine::Color BootsColor;
  engine::Color BootsShadowColor;

  std::vector<engine::Color> AsList() const;
  friend bool operator==(const CustomCharacter&, const CustomCharacter&) = default;
};

// One upgrade level.
struct CharacterLevelData {
  int32_t AdditionalLives = 0;  // restorable lives added from this level on
  int32_t Cost = 0;             // coins for going from this level to the next
  bool IsSkin = false;          // the premium head and SkinColors are worn at this level
  CustomCharacter SkinColors;
};

class CharacterConfig {
 public:
  UnlockCharacterType _unlockType = UnlockCharacterType::CanBuyCoinAndPurchase;
  CharacterType Type = CharacterType::MusicBoy;
  CharacterAnimationType AnimationType = CharacterAnimationType::Male;
  int32_t UnlockCost = 0;   // coins, for CanBuyCoinAndPurchase
  int32_t UnlockLevel = 0;  // level number, for LevelCompleteReward
  int32_t AdsToUnlock = 0;  // rewarded videos, for VideoAd
  int32_t CountPermanentLives = 0;
  int32_t CountRestoreLives = 0;
  CustomCharacter DefaultSkinColors;
  // Entry k describes level k + 1.
  std::vector<CharacterLevelData> UpgradeData;

  // The kind in force: a stored Vip reads as VideoAd off iPhone.
  UnlockCharacterType UnlockType() const;
  int MaxLevel() const { return static_cast<int>(UpgradeData.size()); }
  // Level from 1; throws std::out_of_range outside 1 .. MaxLevel.
  const CharacterLevelData& GetLevelData(int level) const;
  // The base restorable lives plus those added by levels 1 to `level`.
  int GetTotalRestoreLivesAtLevel(int level) const;

  // Whether the program counts as running on iPhone; nothing restores the platform's own
  // answer (tests).
  static void SetIPhoneForTests(std::optional<bool> isIPhone);
};

class CharacterStorage {
 public:
  static constexpr const char* kResourcePath = "Character/CharacterStorage";

  // The template colours of the shared character texture, in CustomCharacter order.
  std::vector<engine::Color> DefaultColor;
  // One entry per character.
  std::vector<CharacterConfig> Storage;

  // Loaded on first use. A missing or unreadable asset, an entry missing for a type or an
  // entry without upgrade levels is logged with the file and the type, and the type gets
  // a locked stand-in entry, so the rest of the game goes on.
  static CharacterStorage& Instance();
  // Replaces the loaded catalogue (tests); it is checked as a loaded one is.
  static void SetInstance(std::shared_ptr<CharacterStorage> storage,
                          const std::string& file = "test catalogue");

  // The first entry of that type; null when there is none.
  const CharacterConfig* GetData(CharacterType type) const;
  // The entry the character model uses; after a load every type has one.
  const CharacterConfig& ConfigOf(CharacterType type) const;
  static bool IsDefaultCharacter(CharacterType type) { return type == CharacterType::MusicBoy; }

  // The material every character drawing shares: the character sprite collection's, so a
  // new main texture on it shows on every character at once. Null, logged once, when the
  // collection does not load.
  static std::shared_ptr<engine::gfx::Material> MaleMaterial();

 private:
  // Logs what is wrong and fills the gaps with stand-ins.
  void Check(const std::string& file);
};

// Refuses a value outside 0 to 25 with std::out_of_range naming the parameter "type".
void CheckCharacterType(CharacterType type, const char* where);
