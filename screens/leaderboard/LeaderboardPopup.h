#pragma once
// The leaderboard: the top 100 of the score leaderboard with the player's own row
// floating over the list, in the main page's blue skin or the hard mode's one. Each
// opening loads the table afresh; a table that arrives before the popup has finished
// opening waits for it.
#include <memory>

#include "engine/Object.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SlicedSprite.h"
#include "platform/social/LeaderboardManager.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/lists/VerticalListView.h"

namespace Leaderboard {

class LeaderboardPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "LeaderboardPopup"; }

  engine::Handle<Tarnwick::UI::Text> _loadingMessage;
  engine::Handle<Tarnwick::UI::VerticalListView> _list;
  engine::Handle<Tarnwick::UI::Button> _infoButton;
  engine::Handle<engine::SlicedSprite> _background;
  engine::Handle<engine::SlicedSprite> _header;
  engine::Handle<engine::SimpleSprite> _closeSprite;

  bool _blueSkin = false;
  bool _setTableOnOpened = false;
  std::shared_ptr<LeaderboardTable> _leaderboardData;

  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseStart() override;
  void OnCloseComplete() override;

  void LoadLeaderboard(const std::string& id);
  void OnLeaderboardLoaded(std::shared_ptr<LeaderboardTable> table);
  void SetLeaderboard(std::shared_ptr<LeaderboardTable> table);

 private:
  void ShowLoadingMessage(const std::string& text);
  void SetListTouches(bool on);
  void ApplySkin();
  static void ShowInfo();
};

}  // namespace Leaderboard
