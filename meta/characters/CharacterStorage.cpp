#include "meta/characters/CharacterStorage.h"

#include <array>
#include <set>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/SpriteCollection.h"

namespace {

// Empty means that the platform is asked; a value, even false, takes precedence in RunsOnIPhone.
std::optional<bool>& IPhoneOverride() {
  static std::optional<bool> value;
  return value;
}

bool RunsOnIPhone() {
  if (IPhoneOverride()) return *IPhoneOverride();
  return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}

// A static inside a function is made on the first call, so the slot is ready even for code that
// runs while other static objects are being built.
std::shared_ptr<CharacterStorage>& Slot() {
  static std::shared_ptr<CharacterStorage> instance;
  return instance;
}

// The position is the enum's number: index 2 is Vip, index 6 is VideoAd. Both the registration and
// UnlockCharacterTypeName rely on it, so a new kind needs its name at the matching place.
constexpr std::array<const char*, 7> kUnlockNames = {
    "CanBuyCoinAndPurchase", "ChestAndPurchase", "Vip",    "LevelCompleteReward",
    "DailyReward",           "UnlockAll",        "VideoAd"};

// LoadAsset calls this before decoding, and the flag makes repeated calls harmless. The quoted
// names are the keys of the asset, so renaming one here means renaming it in the data too.
void RegisterFields() {
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<std::pair<std::string, CharacterType>> types;
  for (int i = 0; i < kCharacterTypeCount; ++i)
    types.emplace_back(CharacterTypeName(static_cast<CharacterType>(i)), static_cast<CharacterType>(i));
  engine::EnumRegistry::Register<CharacterType>(std::move(types));
  std::vector<std::pair<std::string, UnlockCharacterType>> kinds;
  for (size_t i = 0; i < kUnlockNames.size(); ++i)
    kinds.emplace_back(kUnlockNames[i], static_cast<UnlockCharacterType>(i));
  engine::EnumRegistry::Register<UnlockCharacterType>(std::move(kinds));
  engine::EnumRegistry::Register<CharacterAnimationType>(
      {{"Male", CharacterAnimationType::Male}, {"Female", CharacterAnimationType::Female}});

  engine::RegisterRecord<CustomCharacter>([](engine::FieldTable<CustomCharacter>& t) {
    t.Field("TopWearColor", &CustomCharacter::TopWearColor)
        .Field("TopWearShadowColor", &CustomCharacter::TopWearShadowColor)
        .Field("TopSupWearColor", &CustomCharacter::TopSupWearColor)
        .Field("BottomWearColor", &CustomCharacter::BottomWearColor)
        .Field("BottomWearShadowColor", &CustomCharacter::BottomWearShadowColor)
        .Field("BootsColor", &CustomCharacter::BootsColor)
        .Field("BootsShadowColor", &CustomCharacter::BootsShadowColor);
  });
  engine::RegisterRecord<CharacterLevelData>([](engine::FieldTable<CharacterLevelData>& t) {
    t.Field("AdditionalLives", &CharacterLevelData::AdditionalLives)
        .Field("Cost", &CharacterLevelData::Cost)
        .Field("IsSkin", &CharacterLevelData::IsSkin)
        .Field("SkinColors", &CharacterLevelData::SkinColors);
  });
  engine::RegisterRecord<CharacterConfig>([](engine::FieldTable<CharacterConfig>& t) {
    // The kind is stored as written in the asset; UnlockType swaps Vip later, so the loaded data
    // is the same on every platform.
    t.Field("_unlockType", &CharacterConfig::_unlockType)
        .Field("Type", &CharacterConfig::Type)
        .Field("AnimationType", &CharacterConfig::AnimationType)
        .Field("UnlockCost", &CharacterConfig::UnlockCost)
        .Field("UnlockLevel", &CharacterConfig::UnlockLevel)
        .Field("AdsToUnlock", &CharacterConfig::AdsToUnlock)
        .Field("CountPermanentLives", &CharacterConfig::CountPermanentLives)
        .Field("CountRestoreLives", &CharacterConfig::CountRestoreLives)
        .Field("DefaultSkinColors", &CharacterConfig::DefaultSkinColors)
        .Field("UpgradeData", &CharacterConfig::UpgradeData);
  });
  engine::RegisterRecord<CharacterStorage>([](engine::FieldTable<CharacterStorage>& t) {
    t.Field("DefaultColor", &CharacterStorage::DefaultColor).Field("Storage", &CharacterStorage::Storage);
  });
}

// What a character the catalogue lacks plays as: locked with no way of its own to be
// unlocked, and the default character's lives, so a granted one is still playable.
CharacterConfig StandIn(CharacterType type) {
  CharacterConfig c;
  c._unlockType = UnlockCharacterType::UnlockAll;
  c.Type = type;
  c.CountPermanentLives = 1;
  c.CountRestoreLives = 3;
  // One default level makes MaxLevel 1, so GetLevelData(1) works and the character is already at
  // its highest level.
  c.UpgradeData.push_back({});
  return c;
}

// The out parameter holds the resource path until the asset is found and its own file name
// afterwards, so the messages of Check can name the source.
std::shared_ptr<CharacterStorage> LoadAsset(std::string& file) {
  RegisterFields();
  auto storage = std::make_shared<CharacterStorage>();
  file = CharacterStorage::kResourcePath;
  auto asset = engine::Resources::Load<engine::JsonAsset>(CharacterStorage::kResourcePath);
  if (!asset) {
    engine::Log::Error(engine::Str("[CharacterStorage] No asset ", CharacterStorage::kResourcePath,
                                   "; every character plays as a locked stand-in"));
    return storage;
  }
  file = asset->file;
  engine::FieldContext ctx;
  ctx.file = asset->file;
  if (!engine::FieldCodec<CharacterStorage>::Read(asset->json, *storage, ctx)) {
    engine::Log::Error(engine::Str("[CharacterStorage] ", asset->file, ctx.path, ": ", ctx.error,
                                   "; every character plays as a locked stand-in"));
    // A new object is returned because the failed read may have filled part of the first one.
    return std::make_shared<CharacterStorage>();
  }
  return storage;
}

}  // namespace

std::string UnlockCharacterTypeName(UnlockCharacterType kind) {
  auto code = static_cast<int32_t>(kind);
  // A number without a name is returned as digits, so 9 gives "9" instead of reading past the
  // table.
  if (code < 0 || code >= static_cast<int32_t>(kUnlockNames.size())) return std::to_string(code);
  return kUnlockNames[static_cast<size_t>(code)];
}

// An enum variable can hold a number that names no character, so the test is made on the integer:
// 25 passes, 26 and -1 throw.
void CheckCharacterType(CharacterType type, const char* where) {
  auto code = static_cast<int32_t>(type);
  if (code < 0 || code >= kCharacterTypeCount)
    throw std::out_of_range(
        engine::Str(where, ": type ", code, " is not a character (0 to ", kCharacterTypeCount - 1, ")"));
}

// Callers get the colours by position only, so changing this order would put colours on the wrong
// garments.
std::vector<engine::Color> CustomCharacter::AsList() const {
  return {TopWearColor,          TopWearShadowColor, TopSupWearColor, BottomWearColor,
          BottomWearShadowColor, BootsColor,         BootsShadowColor};
}

UnlockCharacterType CharacterConfig::UnlockType() const {
  // Worked out on each call, so a test's override also affects a catalogue that is already loaded.
  if (_unlockType == UnlockCharacterType::Vip && !RunsOnIPhone()) return UnlockCharacterType::VideoAd;
  return _unlockType;
}

const CharacterLevelData& CharacterConfig::GetLevelData(int level) const {
  if (level < 1 || level > MaxLevel())
    throw std::out_of_range(engine::Str("CharacterConfig::GetLevelData: ", CharacterTypeName(Type),
                                        " has no level ", level, " (1 to ", MaxLevel(), ")"));
  // Levels count from 1 and the vector from 0: with 5 entries, level 5 reads index 4 and level 6
  // has already thrown.
  return UpgradeData[static_cast<size_t>(level - 1)];
}

int CharacterConfig::GetTotalRestoreLivesAtLevel(int level) const {
  int total = CountRestoreLives;
  // A level above the maximum stops at the last entry, and 0 or less gives the base alone. With a
  // base of 3 and additions of 0, 1 and 2, level 2 gives 4.
  for (int i = 0; i < level && i < MaxLevel(); ++i)
    total += UpgradeData[static_cast<size_t>(i)].AdditionalLives;
  return total;
}

void CharacterConfig::SetIPhoneForTests(std::optional<bool> isIPhone) {
  IPhoneOverride() = isIPhone;
}

CharacterStorage& CharacterStorage::Instance() {
  auto& slot = Slot();
  if (!slot) {
    std::string file;
    slot = LoadAsset(file);
    slot->Check(file);
  }
  return *slot;
}

// A null storage empties the slot, and the next Instance call loads the asset afresh.
void CharacterStorage::SetInstance(std::shared_ptr<CharacterStorage> storage, const std::string& file) {
  if (storage) storage->Check(file);
  // Kept alive: the characters made from the old one refer to its entries.
  static std::vector<std::shared_ptr<CharacterStorage>> retired;
  if (Slot()) retired.push_back(Slot());
  Slot() = std::move(storage);
}

const CharacterConfig* CharacterStorage::GetData(CharacterType type) const {
  for (const CharacterConfig& c : Storage)
    if (c.Type == type) return &c;
  return nullptr;
}

const CharacterConfig& CharacterStorage::ConfigOf(CharacterType type) const {
  CheckCharacterType(type, "CharacterStorage::ConfigOf");
  const CharacterConfig* c = GetData(type);
  // Separate from the range error above: the type is valid, but Storage has not been through Check
  // or has been changed since.
  if (!c) throw std::logic_error("CharacterStorage::ConfigOf: no entry for " + CharacterTypeName(type));
  return *c;
}

void CharacterStorage::Check(const std::string& file) {
  std::vector<CharacterConfig> kept;
  std::set<CharacterType> seen;
  for (CharacterConfig& c : Storage) {
    const auto code = static_cast<int32_t>(c.Type);
    if (code < 0 || code >= kCharacterTypeCount) {
      engine::Log::Error(engine::Str("[CharacterStorage] ", file, ": an entry has type ", code,
                                     ", which is not a character; it is left out"));
      continue;
    }
    // The insert reports false for a type already seen, which is how the first entry wins.
    if (!seen.insert(c.Type).second) {
      engine::Log::Error(engine::Str("[CharacterStorage] ", file, ": a second entry for ",
                                     CharacterTypeName(c.Type), " is left out; the first one holds"));
      continue;
    }
    if (c.UpgradeData.empty()) {
      engine::Log::Error(engine::Str("[CharacterStorage] ", file, ": ", CharacterTypeName(c.Type),
                                     " has no upgrade levels; it gets one without extra lives"));
      c.UpgradeData.push_back({});
    }
    // Moving empties the entry but leaves it in the list, so Storage.empty() below still tells
    // whether the catalogue came with entries.
    kept.push_back(std::move(c));
  }
  std::string missing;
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    const auto type = static_cast<CharacterType>(i);
    if (seen.count(type)) continue;
    missing += (missing.empty() ? "" : ", ") + CharacterTypeName(type);
    kept.push_back(StandIn(type));
  }
  // One line, however many are missing: a missing asset lacks all 26.
  if (!missing.empty() && !Storage.empty())
    engine::Log::Error(engine::Str("[CharacterStorage] ", file, " has no entry for ", missing,
                                   "; each plays as a locked stand-in"));
  Storage = std::move(kept);
}

std::shared_ptr<engine::gfx::Material> CharacterStorage::MaleMaterial() {
  static const char* const kCollection = "Sprites/Characters";
  auto collection = engine::Resources::Load<engine::SpriteCollection>(kCollection);
  if (!collection) {
    // Only the message is limited to once; each call asks for the collection again.
    static bool logged = false;
    if (!logged) engine::Log::Error(engine::Str("[Characters] No sprite collection '", kCollection, "'"));
    logged = true;
    return nullptr;
  }
  return collection->material();
}
