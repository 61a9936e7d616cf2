/*
 * Runs the character area: a carousel of all characters with the buttons and texts that fit the
 * one in its centre. MakeCells fills the list and the parallel static _listByType, which turns a
 * carousel index into a character and back. A selection change refreshes the buttons and makes
 * that character current, while events for levels, availability, coins and language refresh the
 * same controls. Purchases, videos, the shop and the chest go out through CustomizationLinks, and
 * their callbacks return through a handle to the area. SelectCharacterInGui has to run before
 * selections are written back to CharactersManager.
 */
#include "screens/customization/CustomizationGUI.h"

#include <algorithm>

#include "core/Extensions/ObjectExtensions.h"
#include "core/PlayerData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/CustomizationLinks.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Keys.h"
#include "text/catalogue/TextCatalogue.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/core/Recycler.h"

using Tarnwick::Localization::TextCatalogue;

engine::Handle<CustomizationGUI> CustomizationGUI::_instance;
bool CustomizationGUI::_isInitialized = false;
std::vector<CharacterType> CustomizationGUI::_listByType;

namespace {

void Show(engine::GameObject* g, bool shown) {
  if (g) g->SetActive(shown);
}
template <typename T>
void Show(const engine::Handle<T>& h, bool shown) {
  if (T* c = h.Get()) c->gameObject()->SetActive(shown);
}
// Needed beside the template, which asks its target for gameObject(); here the handle already
// holds the object itself.
void Show(const engine::Handle<engine::GameObject>& h, bool shown) {
  Show(h.Get(), shown);
}

const UnlockCharacterType kVideo = UnlockCharacterType::VideoAd;

}  // namespace

void RegisterCustomizationGUI() {
  engine::ComponentRegistry::Register<CustomizationGUI>(
      "CustomizationGUI", [](engine::FieldTable<CustomizationGUI>& t) {
        t.Field("_listView", &CustomizationGUI::_listView)
            .Field("_buyButton", &CustomizationGUI::_buyButton)
            .Field("_buyButtonPurchase", &CustomizationGUI::_buyButtonPurchase)
            .Field("_playButton", &CustomizationGUI::_playButton)
            .Field("_upgradeButton", &CustomizationGUI::_upgradeButton)
            .Field("_videoButton", &CustomizationGUI::_videoButton)
            .Field("_buyButtonText", &CustomizationGUI::_buyButtonText)
            .Field("_buyButtonPurchaseText", &CustomizationGUI::_buyButtonPurchaseText)
            .Field("_heroesIndicatorText", &CustomizationGUI::_heroesIndicatorText)
            .Field("_videoButtonText", &CustomizationGUI::_videoButtonText)
            .Field("_infoPanel", &CustomizationGUI::_infoPanel)
            .Field("_infoPanelText", &CustomizationGUI::_infoPanelText)
            .Field("_buyButtonBuyContent", &CustomizationGUI::_buyButtonBuyContent)
            .Field("_buyButtonRotateContent", &CustomizationGUI::_buyButtonRotateContent);
      });
}

// Builds the area from its template and returns null if the template or its component is missing.
// A button passed in replaces the template's own, which is destroyed; a null argument keeps the
// template's. Awake binds neither of these two buttons, so the swap loses no click handler.
CustomizationGUI* CustomizationGUI::Host(engine::GameObject* parent, Tarnwick::UI::Button* playButton,
                                         Tarnwick::UI::Button* upgradeButton) {
  auto prefab = engine::Resources::Load<engine::Prefab>(kTemplatePath);
  if (!prefab) {
    engine::Log::Error(std::string("[Customization] no template ") + kTemplatePath);
    return nullptr;
  }
  engine::GameObject* area = engine::Instantiate(*prefab);
  CustomizationGUI* gui = area ? area->GetComponent<CustomizationGUI>() : nullptr;
  if (!gui) return nullptr;
  if (parent) {
    area->transform()->SetParent(parent->transform(), false);
    area->transform()->SetLocalPosition({0, 0, 0});
    Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(area, parent->layer());
  }
  auto replace = [](engine::Handle<Tarnwick::UI::Button>& own, Tarnwick::UI::Button* theirs) {
    if (!theirs) return;
    if (Tarnwick::UI::Button* mine = own.Get()) engine::Destroy(mine->gameObject());
    own = theirs;
  };
  // A Play button owned by the host keeps its place, so SetupButton must not move it.
  if (playButton) gui->_placePlayButton = false;
  replace(gui->_playButton, playButton);
  replace(gui->_upgradeButton, upgradeButton);
  return gui;
}

CharacterType CustomizationGUI::Current() {
  return GetCharacterType(CurrentId());
}

int CustomizationGUI::CurrentId() {
  CustomizationGUI* gui = _instance.Get();
  return gui && gui->_listView ? gui->_listView->SelectedId : 0;
}

// An index outside the list falls back to the manager's current character. Before the cells are
// made _listByType is empty, so Current() gives that character as well.
CharacterType CustomizationGUI::GetCharacterType(int index) {
  if (index < 0 || index >= static_cast<int>(_listByType.size())) return CharactersManager::Current();
  return _listByType[static_cast<size_t>(index)];
}

// Gives -1 for a character without a cell; ShowCharacter ignores that value.
int CustomizationGUI::GetCharacterIndex(CharacterType type) {
  auto it = std::find(_listByType.begin(), _listByType.end(), type);
  return it == _listByType.end() ? -1 : static_cast<int>(it - _listByType.begin());
}

std::string CustomizationGUI::GetUnlockText(CharacterType type) {
  const CharacterConfig& config = CharactersManager::GetCharacterData(type).Config();
  switch (config.UnlockType()) {
    case UnlockCharacterType::ChestAndPurchase:
      return TextCatalogue::Get(Keys::buttons_availabeChest);
    case UnlockCharacterType::Vip:
      return TextCatalogue::Get(Keys::unlockCharacter_vip);
    case UnlockCharacterType::LevelCompleteReward:
      return Texts::UnlockCharacter::FinishLevel(config.UnlockLevel);
    case UnlockCharacterType::DailyReward:
      return TextCatalogue::Get(Keys::unlockCharacter_dailyBonus);
    // Kinds unlocked by coins or by videos have no text here, since SetupButtonPurchase hides the
    // info panel for them.
    default:
      return {};
  }
}

void CustomizationGUI::InitProgressText() {
  CustomizationGUI* gui = _instance.Get();
  if (!gui) return;
  if (auto* text = gui->_heroesIndicatorText.Get())
    text->SetValue(
        Texts::Indicator::Heroes(CharactersManager::AvailableCount(), CharactersManager::CharactersCount()));
}

// Clears the static state, which would otherwise carry over from one area to the next.
void CustomizationGUI::ResetForTests() {
  _instance = {};
  _isInitialized = false;
  _listByType.clear();
}

void CustomizationGUI::Awake() {
  if (_created) return;
  _created = true;
  // The static functions work on the area that woke last.
  _instance = this;
  engine::Handle<CustomizationGUI> self(this);
  auto bind = [&](Tarnwick::UI::Button* button, void (CustomizationGUI::*action)()) {
    if (button)
      button->Click.Add([self, action] {
        if (CustomizationGUI* g = self.Get()) (g->*action)();
      });
  };
  bind(_buyButton.Get(), &CustomizationGUI::Buy);
  bind(_buyButtonPurchase.Get(), &CustomizationGUI::OnPurchaseClick);
  // The video service takes two callbacks, one for the result and one for when no video can be
  // shown.
  if (auto* video = _videoButton.Get())
    video->Click.Add([self] {
      CustomizationLinks::Get().showVideo(
          [self](bool success) {
            if (CustomizationGUI* g = self.Get()) g->OnUnlockCharacterVideoWatched(success);
          },
          [] { CustomizationLinks::Get().showNotAvailable(); });
    });
  InitProgressText();

  auto levelSub = CharacterLevel::GlobalChanged.Add([self](CharacterType type) {
    if (CustomizationGUI* g = self.Get()) g->UpdateButtons(type);
  });
  auto availSub = CharactersManager::AvailabilityChanged.Add([self](CharacterType type, bool) {
    // Runs for a change to any character, as the count covers them all; UpdateButtons then ignores
    // characters that are not in the centre.
    InitProgressText();
    if (CustomizationGUI* g = self.Get()) g->UpdateButtons(type);
  });
  auto langSub = Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
    if (CustomizationGUI* g = self.Get()) g->ChangedLanguage();
  });
  // A new balance can change the colour of the price button, so the buttons are set up again.
  auto coinsSub = PlayerData::CoinsChanged.Add([self](int) {
    if (CustomizationGUI* g = self.Get()) g->SetupButton(Current());
  });
  // These four events are static and outlive the area. The lambda copies the subscriptions so that
  // OnDestroy can remove them.
  _unsubscribe.push_back([=] {
    CharacterLevel::GlobalChanged.Remove(levelSub);
    CharactersManager::AvailabilityChanged.Remove(availSub);
    Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(langSub);
    PlayerData::CoinsChanged.Remove(coinsSub);
  });
  if (CharacterList* list = _listView.Get())
    list->ChangedSelectedId.Add([self](int) {
      CustomizationGUI* g = self.Get();
      if (!g) return;
      const CharacterType current = Current();
      g->SetupButton(current);
      g->InitUnlockText(current);
      CustomizationLinks::Get().setPlayButtonText(false);
      // The check keeps a selection change raised before SelectCharacterInGui from overwriting the
      // saved character, for example with index 0 when the saved one sits at index 4. Locked
      // characters become current too, and OnUnlockCharacterVideoWatched depends on that.
      if (_isInitialized) CharactersManager::SetCurrent(current);
    });
}

void CustomizationGUI::OnDestroy() {
  // The sequence scales a drawing through a plain pointer, so it is stopped before the area goes
  // away.
  _unlockAnimation.Kill();
  for (auto& u : _unsubscribe) u();
  _unsubscribe.clear();
  // Another area may have taken over _instance in the meantime; then it is left alone.
  if (_instance.Get() == this) _instance = {};
}

// Fills the carousel once per area. Without a list it returns before setting _cellsMade, so a
// later call can try again.
void CustomizationGUI::MakeCells() {
  if (_cellsMade) return;
  CharacterList* list = _listView.Get();
  if (!list) return;
  _cellsMade = true;
  list->InitSize();
  _listByType.clear();
  for (int t = 0; t < kCharacterTypeCount; ++t) {
    const auto type = static_cast<CharacterType>(t);
    auto* cell = Tarnwick::UI::Recycler::Get<CharacterListElement>();
    if (!cell) continue;
    // Init copies the cell's layer to the drawing and the strip, so the layer is set first.
    Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(cell->gameObject(), gameObject()->layer());
    cell->gameObject()->SetActive(true);
    cell->Init(type, true);
    list->Add(cell);
    // Add and push_back go in pairs so that both lists share one index. A type without a cell is
    // skipped in both: if type 3 has none, type 4 takes index 3.
    _listByType.push_back(type);
    cell->gameObject()->SetName(CharacterTypeName(type));
    if (CharactersManager::IsCharacterAvailable(type))
      cell->SetAnimatorEnabled(true);
    else
      cell->BlackColor();
    // A pooled strip may still carry the mark from earlier use. From here on it appears when the
    // character becomes available while the cell is in the list.
    cell->MarkIsNew(false);
  }
}

// Brings the carousel to the saved character. The cells must exist before the index is looked up,
// and the current character is read before SelectElement, whose selection event may write it back.
// Arrows, text and buttons are then refreshed directly, so they are right even if the selection
// did not change.
void CustomizationGUI::SelectCharacterInGui() {
  MakeCells();
  _isInitialized = true;
  const CharacterType current = CharactersManager::Current();
  const int index = GetCharacterIndex(current);
  if (CharacterList* list = _listView.Get()) {
    list->SelectElement(index);
    list->InitButtons(index);
  }
  InitUnlockText(current);
  SetupButton(current);
}

void CustomizationGUI::ShowAnimationUnlockCharacter() {
  ShowCharacter(GetCharacterIndex(CharactersManager::LastUnlocked));
}

// Level and availability events come for any character, while the controls show the centred one,
// so the others are dropped.
void CustomizationGUI::UpdateButtons(CharacterType type) {
  if (type != Current()) return;
  SetupButton(type);
  InitUnlockText(type);
  CustomizationLinks::Get().setPlayButtonText(false);
}

void CustomizationGUI::InitUnlockText(CharacterType type) {
  if (auto* text = _infoPanelText.Get()) text->SetValue(GetUnlockText(type));
}

// Sets a first state from availability alone, then lets SetupButtonPurchase correct it for a
// locked character according to how it is unlocked. The upgrade button needs an available
// character below its top level and a finished tutorial.
void CustomizationGUI::SetupButton(CharacterType type) {
  const bool available = CharactersManager::IsCharacterAvailable(type);
  Show(_videoButton, !available);
  Show(_buyButtonPurchase, !available);
  Show(_buyButton, !available);
  Show(_infoPanel, !available);
  Show(_playButton, available);
  const bool upgradable =
      Tutorial::IsOver() && !CharactersManager::GetCharacterData(type).LevelManager().IsMax();
  if (available) {
    Show(_upgradeButton, upgradable);
  } else {
    Show(_upgradeButton, false);
    SetupButtonPurchase(CharactersManager::GetCharacterData(type).Config().UnlockType(), type);
  }
  if (auto* play = _playButton.Get(); play && _placePlayButton) {
    engine::Vector3 p = play->LocalPosition();
    // Play moves aside to make room for the upgrade button and otherwise stands at x = 0. For a
    // locked character the position does not matter, as Play is hidden.
    play->SetLocalPosition({upgradable ? kPlayBesideUpgradeX : 0.0f, p.y, p.z});
  }
}

// Expects a locked character, for which SetupButton has just shown the video, buy and purchase
// buttons and the info panel. Each case therefore has to hide what its kind does not use.
void CustomizationGUI::SetupButtonPurchase(UnlockCharacterType kind, CharacterType type) {
  const bool roulette = CharactersManager::IsRouletteAvailable(type);
  AnimatedButton* buy = _buyButton.Get();
  // The panel takes the buy button's place. The cases below never leave both visible, so they do
  // not overlap.
  if (engine::GameObject* panel = _infoPanel.Get(); panel && buy)
    panel->transform()->SetPosition(buy->transform()->position());
  // Set for each kind, so a bounce started for one character stops when another comes to the
  // centre.
  if (buy) buy->SetEnableBounce(roulette && kind == UnlockCharacterType::ChestAndPurchase);
  if (auto* text = _buyButtonPurchaseText.Get()) text->SetValue(CustomizationLinks::Get().packPrice(type));
  const CharacterConfig& config = CharactersManager::GetCharacterData(type).Config();
  switch (kind) {
    case UnlockCharacterType::CanBuyCoinAndPurchase:
      if (auto* text = _buyButtonText.Get()) text->SetValue(std::to_string(config.UnlockCost) + "<q=Coin>");
      // Having exactly the price is enough: at a cost of 500, 499 coins give red and 500 give
      // green, matching the test in Buy.
      if (buy) buy->SetSprite(PlayerData::Coins() < config.UnlockCost ? "Buttons/Red" : "Buttons/Green");
      Show(_buyButton, true);
      Show(_buyButtonPurchase, true);
      Show(_buyButtonBuyContent, true);
      Show(_buyButtonRotateContent, false);
      Show(_videoButton, false);
      Show(_infoPanel, false);
      break;
    case UnlockCharacterType::ChestAndPurchase:
      // While the roulette is available the buy button offers it; afterwards the info panel with
      // the unlock text stands in its place. The purchase button stays in both states.
      Show(_infoPanel, !roulette);
      Show(_buyButton, roulette);
      Show(_buyButtonRotateContent, roulette);
      Show(_buyButtonBuyContent, !roulette);
      Show(_buyButtonPurchase, true);
      Show(_videoButton, false);
      if (buy) buy->SetSprite("Buttons/Green");
      break;
    case kVideo:
      Show(_videoButton, true);
      RefreshVideoText(type);
      Show(_infoPanel, false);
      Show(_buyButton, false);
      Show(_buyButtonPurchase, false);
      break;
    default:
      if (engine::GameObject* panel = _infoPanel.Get()) {
        engine::Vector3 p = panel->transform()->localPosition();
        // Replaces the position set above: the panel is centred at x = 0 at the buy button's
        // height, or keeps its own height if there is no buy button.
        panel->transform()->SetLocalPosition({0, buy ? buy->LocalPosition().y : p.y, p.z});
        panel->SetActive(true);
      }
      Show(_buyButtonPurchase, false);
      Show(_buyButton, false);
      Show(_videoButton, false);
      break;
  }
}

void CustomizationGUI::RefreshVideoText(CharacterType type) {
  if (auto* text = _videoButtonText.Get()) {
    CharacterManager& m = CharactersManager::GetCharacterData(type);
    text->SetValue(Texts::Buttons::WatchToUnlock(m.AdsWatched(), m.Config().AdsToUnlock));
  }
}

// Handles two kinds of unlocking: a chest character starts a video, and a coin character is paid
// for at once. For other kinds the tap does nothing.
void CustomizationGUI::Buy() {
  const CharacterType current = Current();
  const CharacterConfig& config = CharactersManager::GetCharacterData(current).Config();
  const UnlockCharacterType kind = config.UnlockType();
  CustomizationLinks& out = CustomizationLinks::Get();
  engine::Handle<CustomizationGUI> self(this);
  if (kind == UnlockCharacterType::ChestAndPurchase) {
    out.showVideo(
        [self](bool success) {
          if (CustomizationGUI* g = self.Get()) g->SuccessRewardVideo(success);
        },
        [] { CustomizationLinks::Get().showNotAvailable(); });
    return;
  }
  if (kind != UnlockCharacterType::CanBuyCoinAndPurchase) return;
  // A character already held is not sold again (a second tap before the buttons change).
  if (CharactersManager::IsCharacterAvailable(current)) return;
  const int price = config.UnlockCost;
  if (PlayerData::Coins() < price) {
    // With too few coins the shop opens and the purchase is dropped, so the player has to tap
    // again afterwards. When the shop closes, the buttons are set up for whichever character is
    // centred by then.
    auto param = Tarnwick::UI::MakeViewParam("ShowBounce", true);
    std::function<void()> onClose = [self] {
      if (CustomizationGUI* g = self.Get()) g->SetupButton(Current());
    };
    param->Add("CloseComplete", onClose);
    out.openShop(param);
    return;
  }
  // The balance cannot go below zero, since the check above has returned for any smaller sum: 700
  // coins at a price of 500 leave 200.
  PlayerData::SetCoins(PlayerData::Coins() - price);
  CharactersManager::SetCharacterAvailable(current, true);
  SetupButton(current);
  // Must follow SetCharacterAvailable, because SelectCharacter returns at once for a locked
  // character.
  SelectCharacter();
  const std::string name = CharacterTypeName(current);
  AnalyticsEvents::CoinsSpent(price, "BuyCharacter");
  AnalyticsEvents::CharacterUnlocked(name, "ByCoins");
  out.reportPurchase(name + "_buy", "BuyCharacter", 1, price, "coins");
}

// Marks the centred character as used and makes it current. The cell may be null, and the two
// manager calls are made all the same.
void CustomizationGUI::SelectCharacter() {
  const CharacterType current = Current();
  if (!CharactersManager::IsCharacterAvailable(current)) return;
  CharacterListElement* cell = _listView ? _listView->GetElementByIndex(CurrentId()) : nullptr;
  _selectableCharacter = cell;
  CharactersManager::SetCharacterUsed(current, true);
  if (cell) cell->SetVisible(true);
  CharactersManager::SetCurrent(current);
}

void CustomizationGUI::SuccessRewardVideo(bool success) {
  if (!success) return;
  const CharacterType current = Current();
  // Has to come before SetupButton, which asks again whether the roulette is available and picks
  // the buy button or the info panel from the answer.
  CharactersManager::SetRouletteUsed(current);
  CustomizationLinks::Get().openChest();
  SetupButton(current);
  InitUnlockText(current);
  CustomizationLinks::Get().setPlayButtonText(false);
  AnalyticsEvents::VideoWatched("CharacterChest");
  AnalyticsEvents::ChestOpened("Character");
}

// Counts one more video for the manager's current character, which the carousel keeps equal to the
// centred one. The method does not make the character available itself; when that happens, the
// AvailabilityChanged handler from Awake updates the buttons.
void CustomizationGUI::OnUnlockCharacterVideoWatched(bool success) {
  if (!success) return;
  CharacterManager& current = CharactersManager::GetCurrentCharacterData();
  current.SetAdsWatched(current.AdsWatched() + 1);
  RefreshVideoText(current.Type());
  AnalyticsEvents::VideoWatched("CharacterUnlock");
}

// Looks up the pack sold for the centred character; for a character outside the table the tap does
// nothing.
void CustomizationGUI::OnPurchaseClick() {
  static const std::pair<CharacterType, Pack> kPacks[] = {{CharacterType::Blonde, Pack::Blonde},
                                                          {CharacterType::Arab, Pack::Arab},
                                                          {CharacterType::BeardedMan, Pack::BeardedMan},
                                                          {CharacterType::Student, Pack::Student},
                                                          {CharacterType::Cyborg, Pack::Cyborg},
                                                          {CharacterType::GasMask, Pack::GasMask},
                                                          {CharacterType::Clown, Pack::Clown},
                                                          {CharacterType::Generals, Pack::Generals},
                                                          {CharacterType::Paleo, Pack::Paleo}};
  const CharacterType current = Current();
  for (const auto& [type, pack] : kPacks)
    if (type == current) {
      CustomizationLinks::Get().buyPack(pack);
      return;
    }
}

// These texts were set as finished strings, so each must be fetched again in the new language.
void CustomizationGUI::ChangedLanguage() {
  InitProgressText();
  if (auto* text = _infoPanelText.Get()) text->SetValue(GetUnlockText(Current()));
  RefreshVideoText(CharactersManager::Current());
}

// Moves the carousel to a character and makes its figure swell. The buttons are locked for the
// whole time, so the paths that end early while the list still exists must unlock them, as the
// missing cell case does.
void CustomizationGUI::ShowCharacter(int index) {
  CharacterList* list = _listView.Get();
  if (!list || index < 0 || index >= list->Count()) return;
  list->SetButtonsEnabled(false);
  engine::Handle<CustomizationGUI> self(this);
  list->PlayMoveAnimation(
      index,
      [self, index] {
        CustomizationGUI* g = self.Get();
        if (!g || !g->_listView) return;
        CharacterListElement* cell = g->_listView->GetElementByIndex(index);
        if (!cell || !cell->Character) {
          g->_listView->SetButtonsEnabled(true);
          return;
        }
        // BlackColor stopped the animator while the character was locked, so it is started again
        // before the figure grows.
        cell->SetAnimatorEnabled(true);
        engine::Transform* figure = cell->Character->transform();
        engine::Handle<CharacterList> list = g->_listView;
        g->_unlockAnimation.Kill();
        g->_unlockAnimation = engine::Tweens::Sequence();
        // Waits 0.1 s, grows to 1.3 in 0.5 s and settles at 1.1 in 0.2 s, so the buttons come back
        // 0.8 s after the carousel arrives. The figure stays at 1.1 until Init resets its scale.
        g->_unlockAnimation.AppendInterval(0.1f)
            .Append(engine::TransformTweens::DOScale(figure, 1.3f, 0.5f))
            .Append(engine::TransformTweens::DOScale(figure, 1.1f, 0.2f))
            .OnComplete([list] {
              if (CharacterList* l = list.Get()) l->SetButtonsEnabled(true);
            });
      },
      0.2f, 2.0f);
}
