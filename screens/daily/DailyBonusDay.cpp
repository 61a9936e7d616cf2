/*
 * Turns a BonusInfo into what the daily bonus shows: a small calendar cell and a large panel for
 * one reward. Both take their picture from BonusSpriteName, but the panel builds its own longer
 * text and tells a new character from one already owned. The panel's Init stores the reward and
 * its index, and the doubling and coin animations work from that stored copy, so Init has to come
 * first. AnimatedInit and PlayDoubleReward share one sequence, and each ends the previous one
 * before storing its own.
 */
#include "screens/daily/DailyBonusDay.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/characters/CharactersManager.h"
#include "screens/daily/DailyCalls.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/core/ShortcutExtensionsText.h"

namespace {

void Shown(Tarnwick::UI::Text* t, bool shown) {
  if (t) t->gameObject()->SetActive(shown);
}

// Ownership is looked up on each call, so the same reward can show as a character at first and as
// coins once that character is available.
bool IsDuplicate(const BonusInfo& info) {
  return info.Type == BonusType::Character && CharactersManager::IsCharacterAvailable(info.CharacterType);
}

}  // namespace

std::string BonusSpriteName(const BonusInfo& info) {
  switch (info.Type) {
    case BonusType::Coins:
      switch (info.SpriteName) {
        case CoinsSpriteName::Small:
          return "Coins Small";
        case CoinsSpriteName::Medium:
          return "Coins Medium";
        case CoinsSpriteName::Big:
          return "Coins Big";
        case CoinsSpriteName::Large:
          return "Coins Large";
      }
      // Reached by a size outside the four named ones, which is drawn as the small pile.
      return "Coins Small";
    case BonusType::Character:
      return "Character";
    case BonusType::Booster:
      return "Booster";
    case BonusType::Chest:
      return "Chest";
  }
  return "Chest";
}

// Short text for the calendar cell: 500 coins give "500" and a booster of 30 gives "30m". A chest
// gives an empty string, which also clears what a reused cell showed before.
std::string BonusLabel(const BonusInfo& info) {
  switch (info.Type) {
    case BonusType::Coins:
      return std::to_string(info.CoinsCount);
    case BonusType::Booster:
      return std::to_string(info.BoosterDuration) + "m";
    case BonusType::Character:
      return CharacterTypeName(info.CharacterType);
    case BonusType::Chest:
      return "";
  }
  return "";
}

// Sets the reward's picture and amount; the day label, panels and colour are left to
// ChangeDayStatus.
void Day::Init(const BonusInfo& info) {
  if (auto* icon = _bonusIcon.Get()) icon->SetSprite(BonusSpriteName(info));
  if (auto* t = _bonusText.Get()) t->SetValue(BonusLabel(info));
}

void Day::ChangeDayStatus(DayStatus status, int index) {
  Status = status;
  // These starting values are the look of Today and NextDay. Default replaces both panels and the
  // colour, while Claimed keeps the dark upper panel and changes the rest.
  std::string label, upper = KeyDarkBlueUpperPanel, lower = KeyOrangeLowerPanel;
  engine::Color color = OrangeColor;
  switch (status) {
    case DayStatus::Default:
      // The index counts from zero, so index 0 reads as day 1. The other states show a fixed word
      // and ignore it.
      label = Texts::DailyBonus::Day("<s=1.2>" + std::to_string(index + 1) + "</s>");
      upper = KeyBlueUpperPanel;
      lower = KeyBlueLowerPanel;
      color = BlueColor;
      break;
    case DayStatus::Today:
      label = Texts::DailyBonus::Today();
      break;
    case DayStatus::NextDay:
      label = Texts::DailyBonus::NextDay();
      break;
    case DayStatus::Claimed:
      label = Texts::DailyBonus::Claimed();
      lower = KeyGreenLowerPanel;
      color = GreenColor;
      break;
  }
  if (auto* t = _day.Get()) {
    t->SetValue(label);
    t->SetColor(color);
  }
  if (auto* s = _upperSpritePanel.Get()) s->SetSprite(upper);
  if (auto* s = _lowerSpritePanel.Get()) s->SetSprite(lower);
}

// Hides the optional texts first and then shows those this reward needs, so nothing stays behind
// from the reward shown before.
void InfoDay::Init(const BonusInfo& info, int index) {
  Shown(_doubleText.Get(), false);
  _index = index;
  // PlayDoubleReward passes _data itself as info, so _data must not be cleared before info has
  // been read.
  _data = info;
  if (auto* t = _dayText.Get()) t->SetValue(Texts::DailyBonus::Day(index + 1));
  Shown(_duplicateText.Get(), false);
  Shown(_rewardText.Get(), false);
  if (auto* icon = _bonusIcon.Get()) {
    // Undoes ClearState, which switches the icon off.
    icon->gameObject()->SetActive(true);
    icon->SetSprite(BonusSpriteName(info));
  }
  std::string reward;
  switch (info.Type) {
    case BonusType::Coins:
      reward = std::to_string(info.CoinsCount) + " <q=Coin>";
      break;
    case BonusType::Character:
      // An owned character is shown as its coin value: with a CoinsCount of 300 the panel shows
      // the duplicate note and 300 coins instead of the name.
      if (IsDuplicate(info)) {
        if (auto* d = _duplicateText.Get()) {
          d->SetValue(Texts::DailyBonus::Duplicate(info.CoinsCount));
          Shown(d, true);
        }
        reward = std::to_string(info.CoinsCount) + " <q=Coin>";
      } else {
        reward = CharacterTypeName(info.CharacterType);
      }
      break;
    case BonusType::Booster:
      reward = Texts::Bonus::Booster(info.BoosterDuration);
      break;
    case BonusType::Chest:
      break;
  }
  // A chest leaves the text empty, so the label hidden above stays hidden.
  if (auto* t = _rewardText.Get(); t && !reward.empty()) {
    t->SetValue(reward);
    Shown(t, true);
  }
}

void InfoDay::AnimatedInit(const BonusInfo& info, int index) {
  engine::Transform* c = _container.Get();
  // Ends the old sequence even when there is no container, so its callback cannot later overwrite
  // the reward set by the plain Init.
  _animation.Kill(true);
  if (!c) {
    Init(info, index);
    return;
  }
  engine::Handle<InfoDay> self(this);
  _animation = engine::Tweens::Sequence();
  // The content changes between the two scalings, while the panel is at scale 0, so the swap is
  // not seen. It falls 0.3 seconds in, and the whole takes 0.6.
  _animation.Append(engine::TransformTweens::DOScale(c, 0.0f, kScaleTime))
      .AppendCallback([self, info, index] {
        if (auto* p = self.Get()) p->Init(info, index);
      })
      .Append(engine::TransformTweens::DOScale(c, 1.0f, kScaleTime));
}

void InfoDay::PlayDoubleReward(std::function<void()> onComplete) {
  Tarnwick::UI::Text* label = _doubleText.Get();
  // Without the label there is nothing to animate, but the panel is still redrawn and the caller
  // still told, so a flow waiting on onComplete goes on.
  if (!label) {
    Init(_data, _index);
    if (onComplete) onComplete();
    return;
  }
  Shown(label, true);
  engine::Color c = label->Color();
  // Starts invisible and five times too large; in 0.4 seconds the label fades in while it shrinks
  // to its normal size.
  c.a = 0;
  label->SetColor(c);
  label->transform()->SetLocalScale({5, 5, 5});
  engine::Handle<InfoDay> self(this);
  _animation.Kill(true);
  _animation = engine::Tweens::Sequence();
  _animation
      .Append(ShortcutExtensionsText::DOFade(label, 1, kDoubleTime, false).SetEase(engine::Ease::OutExpo))
      .Join(engine::TransformTweens::DOScale(label->transform(), 1.0f, kDoubleTime)
                .SetEase(engine::Ease::OutCirc))
      .OnComplete([self, onComplete = std::move(onComplete)] {
        if (auto* p = self.Get()) {
          // Redraws from _data as it stands at the end, so a reward amount changed during the
          // animation appears now. Init hides the double label, hence the line after it.
          p->Init(p->_data, p->_index);
          Shown(p->_doubleText.Get(), true);
        }
        // Outside the handle check, so the caller is told even if the panel is gone.
        if (onComplete) onComplete();
      });
}

void InfoDay::PlayCoinsAnimation(std::function<void()> onComplete) {
  // Copied now, so the amount reported after the flight is the amount that flew, even if the panel
  // has since moved to another reward.
  const int coins = _data.CoinsCount;
  engine::Vector3 from = transform()->position();
  // With no target set, the coins end where they start.
  engine::Vector3 to = CoinsTarget ? CoinsTarget->position() : from;
  DailyCalls::Out().flyCoins(from, to, coins, [coins, onComplete = std::move(onComplete)] {
    AnalyticsEvents::CoinsReceived(coins, "DailyReward");
    if (onComplete) onComplete();
  });
}

// Empties the panel but leaves the day text and the stored reward alone; the next Init shows the
// icon again.
void InfoDay::ClearState() {
  Shown(_rewardText.Get(), false);
  Shown(_doubleText.Get(), false);
  Shown(_duplicateText.Get(), false);
  if (auto* icon = _bonusIcon.Get()) icon->gameObject()->SetActive(false);
}

void InfoDay::OnDestroy() {
  _animation.Kill();
}

void RegisterDay() {
  engine::ComponentRegistry::Register<Day>("Day", [](engine::FieldTable<Day>& t) {
    t.Field("_upperSpritePanel", &Day::_upperSpritePanel)
        .Field("_lowerSpritePanel", &Day::_lowerSpritePanel)
        .Field("_day", &Day::_day)
        .Field("_bonusIcon", &Day::_bonusIcon)
        .Field("_bonusText", &Day::_bonusText);
  });
  engine::ComponentRegistry::Register<InfoDay>("InfoDay", [](engine::FieldTable<InfoDay>& t) {
    t.Field("_dayText", &InfoDay::_dayText)
        .Field("_duplicateText", &InfoDay::_duplicateText)
        .Field("_rewardText", &InfoDay::_rewardText)
        .Field("_doubleText", &InfoDay::_doubleText)
        .Field("_container", &InfoDay::_container)
        .Field("_bonusIcon", &InfoDay::_bonusIcon);
  });
}
