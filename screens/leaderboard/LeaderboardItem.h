#pragma once
// One row of the leaderboard popup: place, nickname and score on a sliced background
// whose sprite tells the player's own row from the others, in either skin.
#include "engine/Object.h"
#include "engine/render/SlicedSprite.h"
#include "platform/social/LeaderboardManager.h"
#include "text/component/Text.h"
#include "ui/lists/ListElement.h"

namespace Leaderboard {

class LeaderboardItem final : public Tarnwick::UI::ListElement, public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "LeaderboardItem"; }

  engine::Handle<engine::SlicedSprite> _background;
  engine::Handle<Tarnwick::UI::Text> _place;
  engine::Handle<Tarnwick::UI::Text> _nickname;
  engine::Handle<Tarnwick::UI::Text> _score;

  // The nickname is another player's own text: it is shown as typed, never read as mark-up.
  void SetData(const LeaderboardInfo& data, bool blueSkin);
  // Back in the pool: place and nickname emptied, the background white again.
  void OnReleased() override;
  // A row drawn only while it lies wholly inside its list's box, so rows scrolled past
  // the ends never show over the panel's header or outside it.
  void LateUpdate() override;
  bool Shown() const { return _shown; }

  static const char* BackgroundSprite(PlayerType type, bool blueSkin);

 private:
  void Show(bool shown);
  bool _shown = true;
};

}  // namespace Leaderboard
