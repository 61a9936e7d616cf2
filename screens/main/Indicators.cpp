/*
 * Runs the small indicators of the main screen: attention badges, the coin balance, a node's stars
 * and the boosters panel. The badges work through two static tables, one of badge handles and one
 * of wanted states; Show and Hide change a state, and UpdateIndicators then decides which badges
 * are lit. The coin balance and the panel follow events instead, and drop their subscriptions in
 * OnDestroy. Animated parts keep their sequence so that it can be killed before another takes
 * over.
 */
#include "screens/main/Indicators.h"

#include <string>

#include "core/PlayerData.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyController.h"
#include "meta/shop/CinemaController.h"
#include "screens/main/ViewsByName.h"

void RegisterIndicators() {
  // The enum's names are registered ahead of AttentionIndicator, whose Type field uses them.
  engine::EnumRegistry::Register<IndicatorType>({{"Cinema", IndicatorType::Cinema},
                                                 {"DailyQuests", IndicatorType::DailyQuests},
                                                 {"DailyBonus", IndicatorType::DailyBonus},
                                                 {"FreeChest", IndicatorType::FreeChest}});
  engine::ComponentRegistry::Register<AttentionIndicator>(
      "AttentionIndicator",
      [](engine::FieldTable<AttentionIndicator>& t) { t.Field("Type", &AttentionIndicator::Type); });
  engine::ComponentRegistry::Register<IndicatorController>(
      "IndicatorController", [](engine::FieldTable<IndicatorController>& t) {
        t.Field("_indicators", &IndicatorController::_indicators);
      });
  engine::ComponentRegistry::Register<CoinsIndicator>(
      "CoinsIndicator", [](engine::FieldTable<CoinsIndicator>& t) {
        t.Field("_valueText", &CoinsIndicator::_valueText)
            .Field("_iconSprite", &CoinsIndicator::_iconSprite)
            .Field("_shopButton", &CoinsIndicator::_shopButton);
      });
  engine::ComponentRegistry::Register<StarsViewController>(
      "StarsViewController",
      [](engine::FieldTable<StarsViewController>& t) { t.Field("_stars", &StarsViewController::_stars); });
  engine::ComponentRegistry::Register<PanelIndicator>(
      "PanelIndicator", [](engine::FieldTable<PanelIndicator>& t) {
        t.Field("_container", &PanelIndicator::_container)
            .Field("_boosterPanel", &PanelIndicator::_boosterPanel);
      });
}

// --- one badge -----------------------------------------------------------------------

engine::Renderer* AttentionIndicator::MeshRenderer() {
  // The renderer is looked up on first use, so SetVisible works whenever it is first called.
  if (!_meshRenderer) _meshRenderer = GetComponent<engine::Renderer>();
  return _meshRenderer.Get();
}

void AttentionIndicator::SetIsActive(bool value) {
  SetVisible(value);
  _isActive = value;
}

// _hasTween is tested first, so the sequence is asked about its state only after one has been
// built.
bool AttentionIndicator::IsAnimationPlaying() const {
  return _hasTween && _tweenerUp.IsActive() && _tweenerUp.IsPlaying();
}

void AttentionIndicator::SetVisible(bool visible) {
  engine::Renderer* renderer = MeshRenderer();
  if (visible) {
    if (renderer) renderer->SetEnabled(true);
    // UpdateIndicators calls this for lit badges again and again; restarting the sequence each
    // time would keep putting off the next pulse.
    if (IsAnimationPlaying()) return;
    // Two quick pulses every five seconds while the badge is up.
    engine::Transform* t = transform();
    const engine::Vector3 one = t->localScale();
    const engine::Vector3 big{kPunchScale, kPunchScale, one.z};
    auto pulse = [t, big] {
      // Two yoyo loops make one pulse: up to the large scale, then back to where it began.
      return engine::TransformTweens::DOScale(t, big, kPunchTime).SetLoops(2, engine::LoopType::Yoyo);
    };
    _tweenerUp = engine::Tweens::Sequence();
    // The sequence loops without end, so it stops only when it is killed, on hiding or on
    // destruction.
    _tweenerUp.AppendInterval(PunchDelay).Append(pulse()).Append(pulse()).SetLoops(-1);
    _hasTween = true;
    return;
  }
  if (renderer) renderer->SetEnabled(false);
  if (_hasTween) _tweenerUp.Kill();
  _tweenerUp = engine::Sequence();
  _hasTween = false;
  // A sequence killed in the middle of a pulse leaves the badge enlarged, so the scale is put back
  // by hand.
  transform()->SetLocalScale({1, 1, 1});
}

void AttentionIndicator::OnDestroy() {
  if (_hasTween) _tweenerUp.Kill();
  _hasTween = false;
}

// --- the badges ----------------------------------------------------------------------

std::vector<std::pair<IndicatorType, engine::Handle<AttentionIndicator>>>& IndicatorController::Indicators() {
  // One table serves all controllers. Its order is the order in which badge types were first
  // registered, and that order is the priority in UpdateIndicators.
  static std::vector<std::pair<IndicatorType, engine::Handle<AttentionIndicator>>> indicators;
  return indicators;
}

std::map<IndicatorType, bool>& IndicatorController::IndicatorsStates() {
  static std::map<IndicatorType, bool> states;
  return states;
}

void IndicatorController::Init() {
  for (auto& handle : _indicators) {
    AttentionIndicator* badge = handle.Get();
    if (!badge) {
      engine::Log::Error("[IndicatorController] A badge of " + gameObject()->name() + " is missing");
      continue;
    }
    auto& list = Indicators();
    bool known = false;
    // A type already in the table gets the new badge in its old place, so a controller created
    // later takes over without changing the priorities.
    for (auto& [type, h] : list)
      if (type == badge->Type) {
        h = badge;
        known = true;
      }
    if (!known) list.emplace_back(badge->Type, badge);
    // Each type starts as not wanted. The daily bonus and cinema states are then read from their
    // controllers, while the other types wait for a call to Show.
    IndicatorsStates()[badge->Type] = false;
  }
  Set(IndicatorType::DailyBonus, DailyController::CanShowDaily());
  Set(IndicatorType::Cinema, CinemaController::IsCanShowCinema());
  UpdateIndicators();
}

void IndicatorController::Set(IndicatorType type, bool wanted) {
  auto& states = IndicatorsStates();
  auto it = states.find(type);
  // A type for which no badge was registered is ignored, so showing it has no effect and leaves no
  // state behind.
  if (it == states.end()) return;
  it->second = wanted;
}

void IndicatorController::Show(IndicatorType type) {
  Set(type, true);
  UpdateIndicators();
}

void IndicatorController::Hide(IndicatorType type) {
  Set(type, false);
  UpdateIndicators();
}

bool IndicatorController::IsWanted(IndicatorType type) {
  auto it = IndicatorsStates().find(type);
  return it != IndicatorsStates().end() && it->second;
}

bool IndicatorController::IsShown(IndicatorType type) {
  // Being wanted is not enough here: a badge over the limit, or one that is gone, counts as not
  // shown.
  for (auto& [t, h] : Indicators())
    if (t == type) return h && h->IsActive();
  return false;
}

void IndicatorController::UpdateIndicators() {
  int wanted = 0;
  for (auto& [type, handle] : Indicators()) {
    const bool state = IsWanted(type);
    // With a limit of 2 and three wanted types, the first two are lit and the third stays hidden.
    // When one of the first two is hidden, the next update lights the third.
    if (AttentionIndicator* badge = handle.Get()) badge->SetIsActive(state && wanted < MaxIndicatorsCount);
    if (state) ++wanted;
  }
}

void IndicatorController::ResetForTests() {
  Indicators().clear();
  IndicatorsStates().clear();
}

// --- the coin balance ----------------------------------------------------------------

void CoinsIndicator::Initialize() {
  // The subscriptions are made once, but the balance is refreshed and the button switched off on
  // each call, so a caller that wants the button must enable it afterwards.
  if (!_initialized) {
    _initialized = true;
    engine::Handle<CoinsIndicator> self(this);
    _coinsSub = PlayerData::CoinsChanged.Add([self](int coins) {
      if (CoinsIndicator* c = self.Get()) c->SetValue(coins);
    });
    if (Tarnwick::UI::Button* shop = _shopButton.Get())
      _clickSub = shop->Click.Add([] { ViewsByName::OpenPopup("ShopPopup"); });
    else
      engine::Log::Error("[CoinsIndicator] " + gameObject()->name() + " has no shop button");
  }
  SetValue(PlayerData::Coins());
  EnableButton(false);
  if (engine::SpriteBase* icon = _iconSprite.Get()) SpriteTransform = icon->transform();
}

void CoinsIndicator::SetValue(int coins) {
  if (Tarnwick::UI::Text* text = _valueText.Get()) text->SetValue(std::to_string(coins));
}

void CoinsIndicator::EnableButton(bool isEnable) {
  _buttonEnabled = isEnable;
  // The icon and the touch state change together, so the balance looks like a button only while it
  // acts as one.
  if (engine::SpriteBase* icon = _iconSprite.Get())
    icon->SetSprite(isEnable ? ButtonSpriteName : IndicatorSpriteName);
  if (Tarnwick::UI::Button* shop = _shopButton.Get()) shop->Interactively = isEnable;
}

void CoinsIndicator::OnDestroy() {
  PlayerData::CoinsChanged.Remove(_coinsSub);
  if (Tarnwick::UI::Button* shop = _shopButton.Get()) shop->Click.Remove(_clickSub);
}

// --- a node's stars ------------------------------------------------------------------

void StarsViewController::Awake() {
  // The object's active state in the template is the starting point for the early returns in
  // ShowStars and HideStars.
  _isStartShown = gameObject()->activeSelf();
  for (auto& star : _stars)
    if (engine::SpriteBase* s = star.Get()) s->SetSprite(GreyStarsKey);
}

void StarsViewController::ShowStars(int count) {
  // While the stars are visible the count only grows: after 2, a call with 1 is ignored and a call
  // with 3 turns the third star gold. After HideStars any count is accepted.
  if (_isStartShown && _countShownStars >= count) return;
  for (int i = 0; i < count && i < static_cast<int>(_stars.size()); ++i)
    if (engine::SpriteBase* s = _stars[static_cast<size_t>(i)].Get()) s->SetSprite(GoldenStarsKey);
  gameObject()->SetActive(true);
  _isStartShown = true;
  _countShownStars = count;
}

void StarsViewController::HideStars() {
  if (!_isStartShown) return;
  gameObject()->SetActive(false);
  _isStartShown = false;
}

// --- the boosters panel --------------------------------------------------------------

void PanelIndicator::Awake() {
  if (BoostersManager::IsInit && _bustersCount == 0) {
    // Vip boosters are left out here and in both event handlers; counting them in one place only
    // would make the total drift.
    for (const BoosterData& b : BoostersManager::Data)
      if (b.Type != BoosterType::Vip) ++_bustersCount;
    InitBoosterState();
  }
  engine::Handle<PanelIndicator> self(this);
  _addedSub = BoostersManager::BoosterAdded.Add([self](BoosterData b) {
    if (PanelIndicator* p = self.Get(); p && b.Type != BoosterType::Vip) p->Changed(1);
  });
  _removedSub = BoostersManager::Removed.Add([self](BoosterData b) {
    if (PanelIndicator* p = self.Get(); p && b.Type != BoosterType::Vip) p->Changed(-1);
  });
}

void PanelIndicator::OnDestroy() {
  BoostersManager::BoosterAdded.Remove(_addedSub);
  BoostersManager::Removed.Remove(_removedSub);
  if (_move) _move.Kill();
}

void PanelIndicator::InitBoosterState() {
  // The flag starts opposite, so the show or hide animation plays once.
  _isBoosterShown = !(_bustersCount > 0);
  if (_bustersCount > 0)
    ShowPanel();
  else
    HidePanel();
}

void PanelIndicator::Changed(int by) {
  // Only the step between none and some is visible: going from 1 to 2 calls ShowPanel, which
  // returns at once, and going from 1 to 0 hides the panel.
  _bustersCount += by;
  if (_bustersCount != 0)
    ShowPanel();
  else
    HidePanel();
}

void PanelIndicator::ShowPanel() {
  engine::GameObject* holder = _container.Get();
  engine::GameObject* panel = _boosterPanel.Get();
  // With a missing object the flag stays as it is, so it does not claim a change that never ran.
  if (_isBoosterShown || !holder || !panel) return;
  _isBoosterShown = true;
  // A move in the other direction may still be running, and two sequences would fight over the
  // same transforms.
  if (_move) _move.Kill();
  _move = engine::Tweens::Sequence();
  // The holder slides in first and the panel then grows to full size; HidePanel runs the same two
  // steps in reverse order.
  _move.Append(engine::TransformTweens::DOLocalMove(holder->transform(), {0, 0, 0}, Delay))
      .Append(engine::TransformTweens::DOScale(panel->transform(), 1.0f, Delay));
}

void PanelIndicator::HidePanel() {
  engine::GameObject* holder = _container.Get();
  engine::GameObject* panel = _boosterPanel.Get();
  if (!_isBoosterShown || !holder || !panel) return;
  _isBoosterShown = false;
  if (_move) _move.Kill();
  _move = engine::Tweens::Sequence();
  _move.Append(engine::TransformTweens::DOScale(panel->transform(), 0.0f, Delay))
      .Append(engine::TransformTweens::DOLocalMove(holder->transform(), BoosterPanelHidePosition, Delay));
}
