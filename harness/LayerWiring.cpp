/*
 * Joins the program's layers at start-up by filling tables of functions, through which lower
 * layers call code above them. ConnectLayers assigns the tables, with one helper for the character
 * views and one for the shop, and InstallGame registers modules, screens and load hooks before
 * calling it. The entries look up the managers' state when they are called, not when they are
 * assigned, so the wiring can run before the characters are loaded; several entries test for that
 * case themselves.
 */
#include "harness/LayerWiring.h"

#include "core/CoreHooks.h"
#include "core/CoreStartup.h"
#include "engine/Modules.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/map/LevelMapLinks.h"
#include "gameplay/map/Levels.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "gameplay/score/ScoreController.h"
#include "meta/CharacterView.h"
#include "meta/MetaHooks.h"
#include "meta/characters/CharacterStorage.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyController.h"
#include "meta/shop/PushWindowsManager.h"
#include "meta/shop/ShopSeams.h"
#include "meta/shop/Subscription.h"
#include "platform/PlatformHooks.h"
#include "platform/ads/AdvertisementsController.h"
#include "platform/social/LeaderboardManager.h"
#include "screens/GamePage.h"
#include "screens/Registration.h"
#include "screens/customization/ChangeCharactersPopup.h"
#include "screens/leaderboard/LeaderboardPopup.h"
#include "screens/main/Indicators.h"
#include "screens/main/MainPage.h"
#include "screens/messages/Monolog.h"
#include "screens/rewards/ChestPopup.h"
#include "screens/shop/InstagramPopup.h"
#include "screens/shop/OfferPopups.h"
#include "screens/startup/SplashScreen.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"
#include "ui/views/PageManager.h"

namespace {
// The score controller's view of the leaderboard: the leaderboard manager, signed-in
// checks and all.
class ManagedScoreLeaderboard final : public ScoreLeaderboard {
 public:
  std::string ScoreLeaderboardId() const override {
    return Leaderboard::LeaderboardManager::ScoreLeaderboard();
  }
  // The callback is handed on without a wrapper, so whether and when it runs is decided by
  // LeaderboardManager.
  void GetUserScore(const std::string& id, std::function<void(int64_t)> callback) override {
    Leaderboard::LeaderboardManager::GetUserScore(id, std::move(callback));
  }
  void ReportLeaderboardScore(const std::string& id, int64_t score,
                              std::function<void(bool)> callback) override {
    Leaderboard::LeaderboardManager::ReportLeaderboardScore(id, score, std::move(callback));
  }
};

// The values are matched to WearColors by position, not by name, so this list has to follow the
// order of that struct's fields. Reordering either side can put a colour on the wrong garment
// without a compile error.
WearColors ToWear(const CustomCharacter& c) {
  return {c.TopWearColor,          c.TopWearShadowColor, c.TopSupWearColor, c.BottomWearColor,
          c.BottomWearShadowColor, c.BootsColor,         c.BootsShadowColor};
}

// The character views dress from the catalogue and the upgrade levels; before the
// characters are loaded (tools, some tests) they keep their templates' own look.
void ConnectCharacterViews() {
  CharacterSkinLinks& links = CharacterView::Links();
  // The catalogue alone answers this, so it does not depend on CharactersManager being
  // initialised. A type without an entry gives nullopt, which stays distinct from every animation
  // number.
  links.animationType = [](CharacterType t) -> std::optional<int> {
    const CharacterConfig* data = CharacterStorage::Instance().GetData(t);
    if (!data) return std::nullopt;
    return static_cast<int>(data->AnimationType);
  };
  // Has three outcomes: nullopt while no characters are loaded, otherwise true or false. The
  // initialisation test comes before GetCharacterData here and in the two other links that ask
  // CharactersManager.
  links.currentIsSkin = [](CharacterType t) -> std::optional<bool> {
    if (!CharactersManager::IsInitialized()) return std::nullopt;
    return CharactersManager::GetCharacterData(t).LevelManager().IsSkinAvailable();
  };
  links.currentColors = [](CharacterType t) -> std::optional<WearColors> {
    if (!CharactersManager::IsInitialized()) return std::nullopt;
    return ToWear(CharactersManager::GetCharacterData(t).LevelManager().CurrentColors());
  };
  links.defaultColors = [](CharacterType t) -> std::optional<WearColors> {
    const CharacterConfig* data = CharacterStorage::Instance().GetData(t);
    if (!data) return std::nullopt;
    return ToWear(data->DefaultSkinColors);
  };
  // Gives back a function that undoes the subscription. Before the characters are loaded that
  // function is empty, and calling an empty std::function throws, so the caller has to test it
  // first.
  links.subscribeLevelChanged = [](CharacterType t, std::function<void()> action) -> std::function<void()> {
    if (!CharactersManager::IsInitialized()) return {};
    CharacterLevel* level = &CharactersManager::GetCharacterData(t).LevelManager();
    engine::Subscription sub = level->Changed.Add(std::move(action));
    // The managers live for the process; a reload of the characters (tests) makes new ones.
    return [level, sub, t] {
      // The captured pointer is only compared until it proves to be the current manager's level.
      // After a reload it may point at an object that no longer exists, and then there is nothing
      // left to remove. The order of the two conditions matters as well: the manager is asked only
      // once it is initialised.
      if (CharactersManager::IsInitialized() &&
          &CharactersManager::GetCharacterData(t).LevelManager() == level)
        level->Changed.Remove(sub);
    };
  };
}

// The shop grants through the boosters and the characters beside it.
void ConnectShop() {
  ShopSeams& shop = ShopSeams::Get();
  shop.AddVipBooster = [] { BoostersManager::Add(BoosterType::Vip, 0, true); };
  shop.RemoveVipBooster = [] { BoostersManager::Remove(BoosterType::Vip); };
  shop.AddSpecialOfferBooster = [] { BoostersManager::Add(BoosterType::SpecialOffer, 0, true); };
  // Before the characters are loaded this answers false, so the shop sees none as available. The
  // gameplay entry of the same name, set in ConnectLayers, answers true in that case.
  shop.IsCharacterAvailable = [](CharacterType t) {
    return CharactersManager::IsInitialized() && CharactersManager::IsCharacterAvailable(t);
  };
  shop.SetCharacterAvailable = [](CharacterType t) { CharactersManager::SetCharacterAvailable(t, true); };
  shop.SetVipCharactersAvailable = [](bool available) {
    CharactersManager::SetAvailabilityByType(UnlockCharacterType::Vip, available);
  };
  shop.AdsIsDisabled = &AdvertisementsController::IsDisabled;
  shop.DisableInterstitial = &AdvertisementsController::DisableInterstitial;
  // The offer queue opens the offer popups over the main page, keeping what is below.
  shop.OpenOfferPopup = [](int popupType) {
    using Tarnwick::UI::PopupManager;
    // The type arrives as a plain int and is cast back to the queue's enum here. A value outside
    // the three cases opens nothing and is not logged, so a new popup type needs its own case.
    switch (static_cast<PushWindowsManager::PopupType>(popupType)) {
      case PushWindowsManager::PopupType::SpecialOffer:
        PopupManager::Open<SpecialOfferPopup>(nullptr, false);
        break;
      case PushWindowsManager::PopupType::Instagram:
        PopupManager::Open<InstagramPopup>(nullptr, false);
        break;
      case PushWindowsManager::PopupType::StarterPack:
        PopupManager::Open<PackOfferPopup>(nullptr, false);
        break;
      default:
        break;
    }
  };
}
}  // namespace

// Assignments replace whatever a table entry held, so repeated calls end in the same wiring. For
// the same reason, a caller that wants its own function in a table has to put it there after this
// call.
void ConnectLayers() {
  using Tarnwick::Localization::LocalizedTexts;
  CoreHooks& core = CoreHooks::Get();
  core.MuteMusic = &MusicManager::MuteMusic;
  core.MuteSFX = &MusicManager::MuteSFX;
  core.Language = &LocalizedTexts::Language;
  core.SetLanguage = &LocalizedTexts::SetLanguage;

  ConnectCharacterViews();
  ConnectShop();

  PlatformHooks& platform = PlatformHooks::Get();
  platform.TutorialIsOver = &Tutorial::IsOver;
  // Builds a fresh list at each call, with the session data already turned into text, so the
  // receiver holds a snapshot that later play does not change.
  platform.LevelSessionReport = [] {
    std::vector<std::pair<int, std::string>> report;
    for (const auto& [level, data] : LevelManager::CurrentSessionData)
      report.emplace_back(level, data.ToString());
    return report;
  };
  platform.LoadScore = &ScoreController::LoadScore;
  // Wrapped in a function so that the flag is read at each call and a subscription that starts or
  // ends later is seen.
  platform.SubscriptionEnabled = [] { return Subscription::Enabled; };
  platform.OpenLeaderboardPopup = [](Tarnwick::UI::ViewParamPtr param) {
    Tarnwick::UI::PopupManager::Open<Leaderboard::LeaderboardPopup>(std::move(param), false);
  };
  // Header and message travel in one parameter object under Monolog's own keys; the popup is
  // opened only after both have been added.
  platform.ShowMonolog = [](const std::string& header, const std::string& message) {
    auto param = Tarnwick::UI::MakeViewParam(Monolog::HeaderKey, header);
    param->Add(Monolog::MessageKey, message);
    Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
  };
  platform.DailyDay = [] { return DailyController::Day(); };
  // Takes the place of the signed-out fallback. Score calls made before this line go to the
  // fallback, which only logs them.
  ScoreController::SetLeaderboard(std::make_shared<ManagedScoreLeaderboard>());

  MetaHooks& meta = MetaHooks::Get();
  meta.ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  meta.IsTutorialOver = &Tutorial::IsOver;
  meta.UnlockAllLevels = &Levels::UnlockAllLevels;
  meta.SetUnlockLevelsAfterSubscription = &Levels::SetUnlockLevelsAfterSubscription;
  meta.PlayNewCharacterSound = [] { MusicManager::PlaySFX(SfxType::NEW_CHARACTER); };
  meta.OpenChestPopup = [] { Tarnwick::UI::PopupManager::Open<ChestPopup>(nullptr, false); };
  // The same popup class serves both chests; the DoubleReward parameter is what marks the double
  // one, while the single chest is opened with no parameter.
  meta.OpenDoubleChestPopup = [] {
    Tarnwick::UI::PopupManager::Open<ChestPopup>(Tarnwick::UI::MakeViewParam(ChestPopup::DoubleReward, true),
                                                 false);
  };

  GameplayHooks& gameplay = GameplayHooks::Get();
  gameplay.ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  gameplay.ShowChangeCharactersPopup = &ChangeCharactersPopup::ShowOverLevel;
  gameplay.SetPlayButtonText = &MainPage::SetPlayButtonText;
  // A null display, or one without a StarsViewController, is skipped silently, here and in
  // HideStars.
  gameplay.ShowStars = [](engine::GameObject* display, int count) {
    if (auto* stars = display ? display->GetComponent<StarsViewController>() : nullptr)
      stars->ShowStars(count);
  };
  gameplay.HideStars = [](engine::GameObject* display) {
    if (auto* stars = display ? display->GetComponent<StarsViewController>() : nullptr) stars->HideStars();
  };
  // The level index reaches the page only through the view parameter, so the key here has to be
  // the one the page reads.
  gameplay.OpenGamePage = [](int levelIndex) {
    Tarnwick::UI::PageManager::Open<GamePage>(
        Tarnwick::UI::MakeViewParam(GamePage::kLevelIndexKey, levelIndex));
  };
  // Before the characters are loaded every figure is drawn as available.
  gameplay.IsCharacterAvailable = [](CharacterType type) {
    return !CharactersManager::IsInitialized() || CharactersManager::IsCharacterAvailable(type);
  };
  // The level map follows availability through its own event; relayed once, however often
  // the layers are connected.
  static const bool relayed = [] {
    // Add attaches a further listener instead of replacing one, so registering again would raise
    // the map's event twice for one change. The initialiser of a function-local static runs once
    // per process, which prevents that.
    CharactersManager::AvailabilityChanged.Add([](CharacterType type, bool available) {
      LevelMapLinks::AvailabilityChanged.Raise(type, available);
    });
    return true;
  }();
  (void)relayed;
}

// The layers are connected last, once modules, screens and load hooks are registered. The level
// harness does not call this but repeats the steps it needs in StartRunServices.
void InstallGame() {
  engine::InstallEngineModules();
  Tarnwick::RegisterScreens();
  Tarnwick::InstallCoreLoadHooks();
  ConnectLayers();
}

void InstallStartupScenes() {
  engine::RenderSystem::Install();
  Tarnwick::UI::SplashScreen::RegisterScenes();
}
