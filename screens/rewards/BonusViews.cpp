/*
 * Draws rewards with pooled views and runs the reel cell's duplicate animation. Bonus::Make picks
 * a view by reward kind, UpdateInfo fills it, and one of the three position methods then scales
 * and places it for its screen; that order matters because a layout may read what UpdateInfo
 * stored. BonusListElement holds one view and, for a duplicate, a second one with coins, and gives
 * both back when it is released. Scales are reset on release, since the pool hands the same
 * objects out again.
 */
#include "screens/rewards/BonusViews.h"

#include <string>
#include <utility>

#include "core/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/camera/LayerHelper.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/core/Recycler.h"
#include "ui/core/ShortcutExtensionsText.h"

using Tarnwick::UI::Recycler;

namespace {
void SetLayerDeep(engine::Transform* t, int layer) {
  if (!t) return;
  t->gameObject()->SetLayer(layer);
  for (int i = 0; i < t->childCount(); ++i) SetLayerDeep(t->GetChild(i), layer);
}

void SetShown(Tarnwick::UI::Text* text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}
}  // namespace

// --- Bonus -----------------------------------------------------------------------

void Bonus::Place(engine::Transform* t, engine::Vector3 position, float scale) {
  t->SetLocalPosition(position);
  t->SetLocalScale({scale, scale, scale});
}

Bonus* Bonus::Make(const BonusInfo& info) {
  switch (info.Type) {
    case BonusType::Coins:
      return Recycler::Get<CoinsBonus>();
    case BonusType::Character:
      if (BonusView* view = Recycler::Get<BonusView>()) return view->Init(info.CharacterType);
      return nullptr;
    case BonusType::Booster:
      return Recycler::Get<BoosterBonus>();
    case BonusType::Chest:
      return Recycler::Get<ChestBonus>();
  }
  return nullptr;
}

void Bonus::Release(Bonus* bonus) {
  if (!bonus) return;
  bonus->transform()->SetLocalScale({1, 1, 1});
  Recycler::Release(bonus);
}

// --- CoinsBonus ------------------------------------------------------------------

std::string CoinsBonus::SpriteFor(CoinsSpriteName name) {
  static const char* const kNames[] = {"Small", "Medium", "Big", "Large"};
  // A value outside the four names falls back to the small sprite: 2 gives "CoinsPack/Big", 7
  // gives "CoinsPack/Small".
  const int i = static_cast<int>(name);
  return std::string("CoinsPack/") + (i >= 0 && i < 4 ? kNames[i] : "Small");
}

void CoinsBonus::ShowLabel(bool shown) {
  SetShown(_rewardText.Get(), shown);
}

bool CoinsBonus::LabelShown() const {
  const Tarnwick::UI::Text* t = _rewardText.Get();
  return t && t->gameObject()->activeSelf();
}

void CoinsBonus::UpdateInfo(const BonusInfo& info) {
  if (auto* t = _rewardText.Get()) t->SetValue(std::to_string(info.CoinsCount));
  if (auto* s = _coinsSprite.Get()) s->SetSprite(SpriteFor(info.SpriteName));
  // Kept because InitDayPosition picks its scale from it, 1.1 for Large and 1.5 for the others;
  // UpdateInfo therefore has to run first.
  _coinsSpriteName = info.SpriteName;
}

void CoinsBonus::InitPositionChest() {
  Place(transform(), {0, 0.5f, 0}, 2.5f);
  ShowLabel(true);
}

void CoinsBonus::InitInfoDayPosition() {
  Place(transform(), {0, 0, 0}, 3);
  ShowLabel(false);
}

void CoinsBonus::InitDayPosition() {
  Place(transform(), {0, 0, 0}, _coinsSpriteName == CoinsSpriteName::Large ? 1.1f : 1.5f);
  ShowLabel(false);
}

void CoinsBonus::OnReleased() {
  Bonus::OnReleased();
  // Both day layouts hide the label, so it is switched back on before the view is used again.
  ShowLabel(true);
}

// --- BoosterBonus ----------------------------------------------------------------

void BoosterBonus::Awake() {
  _boosterTransform = transform();
  // If Awake runs again, a second subscription would overwrite the token of the first, and
  // OnDestroy could no longer remove that one.
  if (_subscribed) return;
  _subscribed = true;
  engine::Handle<BoosterBonus> self(this);
  _languageChanged =
      Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
        // The label is localized text, so it is built again from the stored Duration when the
        // language changes.
        if (BoosterBonus* b = self.Get()) b->Render();
      });
}

void BoosterBonus::OnDestroy() {
  if (_languageChanged) Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageChanged);
  Bonus::OnDestroy();
}

void BoosterBonus::Render() {
  if (auto* t = _text.Get()) t->SetValue(Texts::Bonus::Booster(Duration));
}

void BoosterBonus::ShowLabel(bool shown) {
  SetShown(_text.Get(), shown);
}

void BoosterBonus::UpdateInfo(const BonusInfo& info) {
  Duration = info.BoosterDuration;
  BoosterType = info.BoosterType;
  Render();
}

void BoosterBonus::InitPositionChest() {
  Place(transform(), {0, 0, 0}, 2);
  ShowLabel(true);
}

void BoosterBonus::InitInfoDayPosition() {
  Place(transform(), {0, 0, 0}, 2.8f);
  ShowLabel(false);
}

void BoosterBonus::InitDayPosition() {
  Place(transform(), {0, 0, 0}, 1);
  ShowLabel(false);
}

// --- BonusView -------------------------------------------------------------------

BonusView* BonusView::Init(CharacterType type) {
  // Remembered because OnReleased has to name the same type when it gives the character back.
  Type = type;
  CharacterView* view = nullptr;
  try {
    // An unknown type throws; that is logged and the view stays without a character, but it is
    // still placed and returned to the caller.
    view = CharacterTypeHelper::GetCharacter(type);
  } catch (const std::out_of_range&) {
    engine::Log::Error("[Bonus] A character reward names no character");
  }
  Character = view;
  if (view) {
    if (auto* animator = view->Animator()) animator->SetEnabled(true);
    // The shadow is off while the character is a reward picture; OnReleased turns it on again
    // before the character goes back.
    if (auto* shadow = view->Shadow()) shadow->SetActive(false);
    view->transform()->SetParent(transform(), false);
    view->transform()->SetLocalPosition({0, 0, 0});
  }
  transform()->SetLocalPosition(StartPosition);
  transform()->SetLocalScale(StartLocalScale);
  // Runs after the character is attached, so its whole subtree moves to the popup layer too.
  SetLayerDeep(transform(), LayerHelper::Popup);
  return this;
}

void BonusView::InitPositionChest() {
  Place(transform(), {0, 0.6f, -1}, 1);
}

void BonusView::InitInfoDayPosition() {
  Place(transform(), {0, 0, -6}, 1);
}

void BonusView::InitDayPosition() {
  Place(transform(), {0, 0.128f, -6}, 0.4f);
}

void BonusView::OnReleased() {
  Bonus::OnReleased();
  if (CharacterView* view = Character.Get()) {
    view->transform()->SetLocalScale({1, 1, 1});
    if (auto* shadow = view->Shadow()) shadow->SetActive(true);
    CharacterTypeHelper::ReleaseCharacter(Type, view);
  }
  Character = nullptr;
}

// --- ChestBonus, CharacterBonus ----------------------------------------------------

void ChestBonus::InitInfoDayPosition() {
  Place(transform(), {0, 0, 0}, 2.5f);
}

void ChestBonus::InitDayPosition() {
  Place(transform(), {0, 0, 0}, 1);
}

void CharacterBonus::InitPositionChest() {
  Place(transform(), {0, 0.6f, -1}, 1);
}

void CharacterBonus::InitInfoDayPosition() {
  Place(transform(), {0, 0, -6}, 1);
}

void CharacterBonus::InitDayPosition() {
  Place(transform(), {0, 0.128f, -6}, 0.4f);
}

// --- BonusListElement --------------------------------------------------------------

void BonusListElement::Init(Bonus* bonus, const ChestBonusInfo& info) {
  SetShown(_duplicateText.Get(), false);
  transform()->SetLocalScale({1, 1, 1});
  _bonus = bonus;
  // Stored even when there is no picture, so an empty cell still tells the popup what to pay.
  _chestBonusInfo = info;
  if (!bonus) return;
  bonus->transform()->SetParent(transform(), false);
  bonus->UpdateInfo(info);
  bonus->InitPositionChest();
}

void BonusListElement::ShowDuplicate(std::function<void()> onComplete) {
  // A run still in progress is stopped and its callback dropped, not run.
  StopDuplicate();
  CoinsBonus* coins = _duplicateBonus.Get();
  if (!coins) {
    coins = Recycler::Get<CoinsBonus>();
    _duplicateBonus = coins;
  }
  if (coins) {
    coins->transform()->SetParent(transform(), false);
    coins->UpdateInfo(BonusInfo(BonusType::Coins, _chestBonusInfo.CoinsCount, CoinsSpriteName::Medium));
    coins->InitPositionChest();
    // InitPositionChest has just set the scale to 2.5, so the zero must come after it; the coins
    // then grow from nothing to kCoinsScale.
    coins->transform()->SetLocalScale({0, 0, 0});
  }
  if (auto* label = _duplicateText.Get()) label->transform()->SetLocalScale({0, 0, 0});
  // Kept until it has run: a cell taken back early still pays (FinishDuplicate).
  _onDuplicateDone = onComplete ? std::move(onComplete) : [] {};
  engine::Handle<BonusListElement> self(this);
  // After a delay of 0.4 s come three steps of 0.4 s: the label fades in while growing, the reward
  // shrinks, the coins grow. That makes 1.6 s; a missing view leaves its step out.
  _delay = DelayedCall::Run(kDuplicateDelay, [self] {
    BonusListElement* cell = self.Get();
    if (!cell) return;
    cell->_delay = {};
    engine::Sequence seq = engine::Tweens::Sequence();
    if (auto* label = cell->_duplicateText.Get()) {
      SetShown(label, true);
      engine::Color c = label->Color();
      c.a = 0;
      label->SetColor(c);
      seq.Append(
          ShortcutExtensionsText::DOFade(label, 1, kDuplicateStep, false).SetEase(engine::Ease::OutExpo));
      seq.Join(engine::TransformTweens::DOScale(label->transform(), 1.0f, kDuplicateStep)
                   .SetEase(engine::Ease::OutCirc));
    }
    if (Bonus* reward = cell->_bonus.Get())
      seq.Append(engine::TransformTweens::DOScale(reward->transform(), 0.0f, kDuplicateStep)
                     .SetEase(engine::Ease::OutCirc));
    if (CoinsBonus* c = cell->_duplicateBonus.Get())
      seq.Append(engine::TransformTweens::DOScale(c->transform(), kCoinsScale, kDuplicateStep)
                     .SetEase(engine::Ease::OutCirc));
    seq.OnComplete([self] {
      BonusListElement* done = self.Get();
      if (!done || !done->_onDuplicateDone) return;
      // Taken out before it runs, so IsShowingDuplicate is already false inside the callback and
      // FinishDuplicate cannot run it again.
      std::function<void()> next = std::exchange(done->_onDuplicateDone, nullptr);
      next();
    });
    // Kept so that StopDuplicate and FinishDuplicate can kill the animation while it runs.
    cell->_sequence = seq;
  });
}

void BonusListElement::FinishDuplicate() {
  // Nothing happens on a cell with no duplicate running, so the popup can call this on its whole
  // reel.
  if (!_onDuplicateDone) return;
  DelayedCall::Stop(_delay);
  _delay = {};
  // Delay and tweens are stopped before the end scales are set; a live tween would overwrite them
  // on its next step.
  _sequence.Kill();
  if (Bonus* reward = _bonus.Get()) reward->transform()->SetLocalScale({0, 0, 0});
  if (CoinsBonus* c = _duplicateBonus.Get())
    c->transform()->SetLocalScale({kCoinsScale, kCoinsScale, kCoinsScale});
  SetShown(_duplicateText.Get(), true);
  std::function<void()> next = std::exchange(_onDuplicateDone, nullptr);
  next();
}

void BonusListElement::StopDuplicate() {
  DelayedCall::Stop(_delay);
  _delay = {};
  _sequence.Kill();
  _onDuplicateDone = nullptr;
}

void BonusListElement::OnReleased() {
  // Drops a pending callback without running it. An owner that needs its effect calls
  // FinishDuplicate first, as ChestPopup does when it starts to close.
  StopDuplicate();
  transform()->SetLocalScale({1, 1, 1});
  // The animation may have left the reward at scale 0 and the coins at 2.5; Bonus::Release sets
  // both back to 1.
  if (Bonus* reward = _bonus.Get()) Bonus::Release(reward);
  if (CoinsBonus* coins = _duplicateBonus.Get()) Bonus::Release(coins);
  _bonus = nullptr;
  _duplicateBonus = nullptr;
}

void BonusListElement::OnDestroy() {
  StopDuplicate();
  ListElement::OnDestroy();
}

// --- registration ----------------------------------------------------------------

void RegisterBonusViews() {
  using engine::ComponentRegistry;
  using engine::FieldTable;
  ComponentRegistry::Register<CoinsBonus>("CoinsBonus", [](FieldTable<CoinsBonus>& t) {
    t.Field("_rewardText", &CoinsBonus::_rewardText).Field("_coinsSprite", &CoinsBonus::_coinsSprite);
  });
  ComponentRegistry::Register<BoosterBonus>("BoosterBonus", [](FieldTable<BoosterBonus>& t) {
    t.Field("_text", &BoosterBonus::_text).Field("Duration", &BoosterBonus::Duration);
  });
  // This class and the next two bind no fields here: they fill their handles in Awake or Init.
  ComponentRegistry::Register<BonusView>("BonusView", [](FieldTable<BonusView>&) {});
  ComponentRegistry::Register<ChestBonus>("ChestBonus", [](FieldTable<ChestBonus>&) {});
  ComponentRegistry::Register<CharacterBonus>("CharacterBonus", [](FieldTable<CharacterBonus>&) {});
  ComponentRegistry::Register<BonusListElement>("BonusListElement", [](FieldTable<BonusListElement>& t) {
    // _size and _useAutoSize belong to ListElement; the casts turn their member pointers into
    // pointers of BonusListElement, the class this table is typed for.
    t.Field("_size", static_cast<engine::Vector2 BonusListElement::*>(&Tarnwick::UI::ListElement::_size))
        .Field("_useAutoSize",
               static_cast<bool BonusListElement::*>(&Tarnwick::UI::ListElement::_useAutoSize))
        .Field("_duplicateText", &BonusListElement::_duplicateText);
  });
}
