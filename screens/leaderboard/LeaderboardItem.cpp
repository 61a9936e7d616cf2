/*
 * Fills a pooled leaderboard row and hides it while it is not wholly inside its list. SetData
 * writes the texts and the sprite, LateUpdate decides on visibility each frame from the row's
 * position, and OnReleased undoes what the next user of the row must not inherit.
 */
#include "screens/leaderboard/LeaderboardItem.h"

#include <string>

#include "engine/Template.h"
#include "ui/lists/ListView.h"

namespace Leaderboard {

const char* LeaderboardItem::BackgroundSprite(PlayerType type, bool blueSkin) {
  const bool player = type == PlayerType::Player;
  if (blueSkin) return player ? "Buttons/Green_pressed" : "DailyBkg";
  return player ? "GamePlus/LeaderboardItemFloating" : "GamePlus/LeaderboardItem";
}

void LeaderboardItem::SetData(const LeaderboardInfo& data, bool blueSkin) {
  if (auto* place = _place.Get()) place->SetValue(std::to_string(data.Rank));
  if (auto* nickname = _nickname.Get()) {
    nickname->SetRichText(false);
    nickname->SetValue(data.Nickname);
  }
  if (auto* score = _score.Get()) score->SetValue(std::to_string(data.Score));
  if (auto* background = _background.Get())
    background->SetSprite(BackgroundSprite(data.PlayerType, blueSkin));
}

void LeaderboardItem::Show(bool shown) {
  // LateUpdate calls this each frame, so the renderers are touched only when the state changes.
  // The game object itself stays active.
  if (shown == _shown) return;
  _shown = shown;
  if (auto* background = _background.Get()) background->SetEnabled(shown);
  for (auto* label : {_place.Get(), _nickname.Get(), _score.Get()})
    if (label) label->SetEnabled(shown);
}

void LeaderboardItem::LateUpdate() {
  Tarnwick::UI::ListView* list = ListView.Get();
  if (!list) {
    Show(true);
    return;
  }
  // The centre is measured in the list's own space, where MinY and MaxY apply. In a box from -3 to
  // 3, a row of height 1 centred at 2.5 has its top at 3.0 and is shown; at 2.6 the top is 3.1 and
  // it is hidden. The slack keeps rounding from hiding a row that exactly touches the edge.
  const float y = list->transform()->InverseTransformPoint(transform()->position()).y;
  const float half = Size().y / 2;
  constexpr float kSlack = 0.01f;
  Show(y + half <= list->MaxY() + kSlack && y - half >= list->MinY() - kSlack);
}

void LeaderboardItem::OnReleased() {
  // A row released while hidden would otherwise come out of the pool with its renderers off.
  Show(true);
  if (auto* place = _place.Get()) place->SetValue("");
  if (auto* nickname = _nickname.Get()) nickname->SetValue("");
  if (auto* background = _background.Get()) background->SetColor(engine::Color::white());
}

}  // namespace Leaderboard

void RegisterLeaderboardItem() {
  using Leaderboard::LeaderboardItem;
  engine::ComponentRegistry::Register<LeaderboardItem>(
      "LeaderboardItem", [](engine::FieldTable<LeaderboardItem>& t) {
        t.Field("_size", static_cast<engine::Vector2 LeaderboardItem::*>(&Tarnwick::UI::ListElement::_size))
            .Field("_useAutoSize",
                   static_cast<bool LeaderboardItem::*>(&Tarnwick::UI::ListElement::_useAutoSize))
            .Field("_background", &LeaderboardItem::_background)
            .Field("_place", &LeaderboardItem::_place)
            .Field("_nickname", &LeaderboardItem::_nickname)
            .Field("_score", &LeaderboardItem::_score);
      });
}
