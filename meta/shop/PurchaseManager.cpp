/*
 * Grants packs and answers what they contain, cost and unlock. BuyPack is the way in: it applies
 * the goods through OnPurchaseComplete, notes whether anything was given, then raises the event so
 * that screens can react. Init prepares the prices and the starter pack. The state is static,
 * received starter packs are remembered in the preferences, and goods that belong to other
 * managers go out through ShopSeams and MetaHooks.
 */
#include "meta/shop/PurchaseManager.h"

#include <random>

#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "meta/MetaHooks.h"
#include "meta/shop/ShopSeams.h"
#include "platform/analytics/MilestoneTracker.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/CoinsReceiveReason.h"
#include "services/analytics/UnlockType.h"

engine::Event<Pack> PurchaseManager::PurchaseComplete;
Pack PurchaseManager::CurrentStarterPack = Pack::Undefined;
bool PurchaseManager::_priceListLoaded = false;
std::vector<std::pair<std::string, std::string>> PurchaseManager::_prices;
bool PurchaseManager::_buying = false;
bool PurchaseManager::_lastGrantGiven = false;

std::function<int(int)> PurchaseManager::RandomIndex = [](int count) {
  static std::mt19937 rng{std::random_device{}()};
  // Both bounds are inclusive, hence count - 1; count must be at least 1.
  return std::uniform_int_distribution<int>(0, count - 1)(rng);
};

namespace {

constexpr const char* kAdsDisabledKey = "IsAdsDisabled";

bool AdsDisabled() {
  auto& seam = ShopSeams::Get().AdsIsDisabled;
  // An installed seam gives the whole answer; the preference is read only without one, and an
  // unset key then means ads are on.
  if (seam) return seam();
  return engine::PlayerPrefs::GetInt(kAdsDisabledKey, 0) == 1;
}

void DisableInterstitial() {
  auto& seam = ShopSeams::Get().DisableInterstitial;
  if (seam) return seam();
  // The same key that AdsDisabled falls back to, so without seams the next grant sees ads as
  // already off.
  engine::PlayerPrefs::SetInt(kAdsDisabledKey, 1);
}

// Without a manager each character counts as locked, so GenerateStarterPack then draws from all
// three starter packs.
bool CharacterAvailable(CharacterType type) {
  auto& seam = ShopSeams::Get().IsCharacterAvailable;
  if (seam) return seam(type);
  engine::Log::Warning("PurchaseManager: no characters manager to ask about " + CharacterTypeName(type));
  return false;
}

}  // namespace

PurchaseManager& PurchaseManager::Instance() {
  static PurchaseManager instance;
  return instance;
}

// The one link between packs and product ids, searched both ways: ProductId goes from pack to id,
// GetPackById back. Both stop at the first match, so a pack or an id must not appear twice. The
// price list uses the same ids as keys, so an id changed here alone loses its price.
const std::vector<std::pair<Pack, std::string>>& PurchaseManager::ProductIds() {
  static const std::vector<std::pair<Pack, std::string>> ids = {
      {Pack::Coins1, "coins_pack_1"},
      {Pack::Coins2, "coins_pack_2"},
      {Pack::Coins3, "coins_pack_3"},
      {Pack::Coins4, "coins_pack_4"},
      {Pack::Subscription, "subscription"},
      {Pack::SpecialOffer, "special_offer"},
      {Pack::Student, "studentka_character"},
      {Pack::Arab, "arab_character"},
      {Pack::Cyborg, "cyborg_character"},
      {Pack::GasMask, "gasmask_character"},
      {Pack::Paleo, "paleo_character"},
      {Pack::Generals, "generals_character"},
      {Pack::Clown, "girl_character"},
      {Pack::BeardedMan, "beardedman_character"},
      {Pack::Blonde, "blonde_character"},
      {Pack::StarterPack1, "starter_pack_1"},
      {Pack::StarterPack2, "starter_pack_2"},
      {Pack::StarterPack3, "starter_pack_3"},
      {Pack::UnlockAllLevels, "unlock_all_levels"},
  };
  return ids;
}

namespace {
std::string ProductId(Pack pack) {
  for (const auto& [p, id] : PurchaseManager::ProductIds())
    if (p == pack) return id;
  return {};
}
}  // namespace

void PurchaseManager::Init() {
  LoadPriceList();
  CurrentStarterPack = GenerateStarterPack();
}

bool PurchaseManager::LoadPriceList(const std::string& path) {
  _prices.clear();
  // The old prices and the flag go before the load is tried, so a failed reload cannot leave stale
  // prices showing.
  _priceListLoaded = false;
  auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  if (!asset || !asset->json.is_object()) {
    engine::Log::Warning("PurchaseManager: no price list at " + path);
    return false;
  }
  for (const auto& [id, price] : asset->json.items()) {
    if (!price.is_string()) {
      engine::Log::Warning("PurchaseManager: the price of " + id + " is not a text");
      // A price that is not text costs only its own entry; the list still counts as loaded, and
      // GetPackPrice later reports that item as missing.
      continue;
    }
    _prices.emplace_back(id, price.get<std::string>());
  }
  _priceListLoaded = true;
  return true;
}

void PurchaseManager::ResetForTests() {
  _prices.clear();
  _priceListLoaded = false;
  CurrentStarterPack = Pack::Undefined;
  _buying = false;
}

void PurchaseManager::BuyPack(Pack pack) {
  // A handler that takes a pack again while this one is being announced (a second tap
  // during an offer's closing message) would pay the goods twice for one choice.
  if (_buying) {
    engine::Log::Warning("PurchaseManager: " + PackName(pack) +
                         " chosen while a grant is under way; ignored");
    return;
  }
  _buying = true;
  // The result has to be stored before the event is raised, because handlers read it through
  // LastGrantGiven.
  _lastGrantGiven = OnPurchaseComplete(pack);
  PurchaseComplete(pack);
  _buying = false;
}

// Applies the goods in turn: ads off, coins, then the level unlock or the character, then the
// record. StarterPack1, for example, adds 15000 coins, unlocks Clown and sets bit 65536 in the
// stored record, while Coins1 adds 5000 coins and touches no character.
bool PurchaseManager::OnPurchaseComplete(Pack pack) {
  // Checked before anything is changed, so a declined grant leaves coins, ads and characters as
  // they were.
  if (IsPackPurchased(pack)) {
    engine::Log::Warning("PurchaseManager: " + PackName(pack) + " has already been received");
    return false;
  }
  // Asked before DisableInterstitial runs; in the other order the preference would already be 1
  // and the first purchase would go unreported.
  if (!AdsDisabled()) MilestoneTracker::FirstPurchase();
  DisableInterstitial();

  // The coin packs are bits 2, 4, 8 and 16, together 0x1E; the starter packs 65536, 131072 and
  // 262144 make 0x70000.
  if (HasAnyBit(pack, kCoinPacksMask | kStarterPacksMask)) {
    int coins = GetCoinsValue(pack);
    PlayerData::SetCoins(PlayerData::Coins() + coins);
    AnalyticsEvents::CoinsReceived(coins, CoinsReceiveReasonName(CoinsReceiveReason::Purchase));
  }
  if (pack == Pack::UnlockAllLevels) {
    if (auto& unlock = MetaHooks::Get().UnlockAllLevels) unlock();
    return true;
  }
  CharacterType character = GetCharacterType(pack);
  if (character != CharacterType::MusicBoy) {
    if (auto& set = ShopSeams::Get().SetCharacterAvailable)
      set(character);
    else
      engine::Log::Warning("PurchaseManager: no characters manager to unlock " +
                           CharacterTypeName(character));
    AnalyticsEvents::CharacterUnlocked(CharacterTypeName(character), UnlockTypeName(UnlockType::ByPurchase));
  }
  // Writes starter packs only, so coin and character packs leave no record here and can be granted
  // again.
  SavePackPurchaseResult(pack);
  AnalyticsEvents::PurchaseCompleted(ProductId(pack));
  return true;
}

// Matches single packs only: a combination such as Coins1 | Coins2 falls to the default and is
// worth 0.
int PurchaseManager::GetCoinsValue(Pack pack) {
  switch (pack) {
    case Pack::Coins1:
      return 5000;
    case Pack::Coins2:
      return 53000;
    case Pack::Coins3:
      return 110000;
    case Pack::Coins4:
      return 250000;
    case Pack::StarterPack1:
      return 15000;
    case Pack::StarterPack2:
      return 15000;
    case Pack::StarterPack3:
      return 7000;
    default:
      return 0;
  }
}

// Clown and GasMask each come from two packs, their own and a starter pack; Colors comes with
// StarterPack2 alone.
CharacterType PurchaseManager::GetCharacterType(Pack pack) {
  switch (pack) {
    case Pack::Student:
      return CharacterType::Student;
    case Pack::Arab:
      return CharacterType::Arab;
    case Pack::Cyborg:
      return CharacterType::Cyborg;
    case Pack::Paleo:
      return CharacterType::Paleo;
    case Pack::Generals:
      return CharacterType::Generals;
    case Pack::Clown:
      return CharacterType::Clown;
    case Pack::GasMask:
      return CharacterType::GasMask;
    case Pack::BeardedMan:
      return CharacterType::BeardedMan;
    case Pack::Blonde:
      return CharacterType::Blonde;
    case Pack::StarterPack1:
      return CharacterType::Clown;
    case Pack::StarterPack2:
      return CharacterType::Colors;
    case Pack::StarterPack3:
      return CharacterType::GasMask;
    default:
      return CharacterType::MusicBoy;
  }
}

std::string PurchaseManager::GetPackPrice(Pack pack) {
  if (!_priceListLoaded) {
    engine::Log::Warning("PurchaseManager: not initialized!");
    // A placeholder for a list that never loaded; a loaded list without the item gives an empty
    // text instead.
    return "0.0$";
  }
  std::string id = ProductId(pack);
  for (const auto& [productId, price] : _prices)
    if (productId == id) return price;
  engine::Log::Warning("PurchaseManager: Item is missing.");
  return "";
}

// Not the reverse of GetCharacterType: Clown and GasMask lead to their own packs, never to the
// starter packs, and Colors, which has no pack of its own, gets the default text without a
// warning.
std::string PurchaseManager::GetPackPrice(CharacterType characterType) {
  switch (characterType) {
    case CharacterType::Blonde:
      return GetPackPrice(Pack::Blonde);
    case CharacterType::Arab:
      return GetPackPrice(Pack::Arab);
    case CharacterType::BeardedMan:
      return GetPackPrice(Pack::BeardedMan);
    case CharacterType::Cyborg:
      return GetPackPrice(Pack::Cyborg);
    case CharacterType::Student:
      return GetPackPrice(Pack::Student);
    case CharacterType::GasMask:
      return GetPackPrice(Pack::GasMask);
    case CharacterType::Clown:
      return GetPackPrice(Pack::Clown);
    case CharacterType::Generals:
      return GetPackPrice(Pack::Generals);
    case CharacterType::Paleo:
      return GetPackPrice(Pack::Paleo);
    default:
      return "0.0";
  }
}

bool PurchaseManager::IsPackPurchased(Pack pack) {
  if (!HasAnyBit(pack, kStarterPacksMask)) return false;
  if (!engine::PlayerPrefs::HasKey(PurchasedPacksKey)) return false;
  Pack stored = PrefsSerializer::Load(PurchasedPacksKey, Pack::Undefined);
  // One shared bit is enough. With 131072 stored, StarterPack2 reads as purchased and StarterPack1
  // does not, but a question about all three bits at once gives true.
  return (static_cast<int32_t>(pack) & static_cast<int32_t>(stored)) != 0;
}

bool PurchaseManager::IsStarterPackAvailable() {
  if (CharacterAvailable(CharacterType::Clown) && CharacterAvailable(CharacterType::Colors) &&
      CharacterAvailable(CharacterType::GasMask))
    return false;
  // Asks with all three bits, so a single starter pack received ends the offer for the other two
  // as well.
  return !IsPackPurchased(static_cast<Pack>(kStarterPacksMask));
}

// Draws among the packs whose character is still locked. With only Clown available the candidates
// are StarterPack2 and StarterPack3, and a drawn index of 1 gives StarterPack3.
Pack PurchaseManager::GenerateStarterPack() {
  std::vector<Pack> candidates;
  if (!CharacterAvailable(CharacterType::Clown)) candidates.push_back(Pack::StarterPack1);
  if (!CharacterAvailable(CharacterType::Colors)) candidates.push_back(Pack::StarterPack2);
  if (!CharacterAvailable(CharacterType::GasMask)) candidates.push_back(Pack::StarterPack3);
  // RandomIndex must not be called with 0. The value returned here is only a filler, since
  // IsStarterPackAvailable is false while all three characters are available.
  if (candidates.empty()) return Pack::StarterPack1;
  return candidates[static_cast<size_t>(RandomIndex(static_cast<int>(candidates.size())))];
}

Pack PurchaseManager::GetPackById(const std::string& id) {
  for (const auto& [pack, productId] : ProductIds())
    if (productId == id) return pack;
  engine::Log::Warning("PurchaseManager: Pack " + id + " is missing");
  return Pack::Undefined;
}

void PurchaseManager::SavePackPurchaseResult(Pack pack) {
  if (!HasAnyBit(pack, kStarterPacksMask)) return;
  Pack stored = PrefsSerializer::Load(PurchasedPacksKey, Pack::Undefined);
  // The stored bits are merged in so that earlier packs are not forgotten: StarterPack2 saved over
  // 65536 writes 196608.
  PrefsSerializer::Save(PurchasedPacksKey, pack | stored);
}
