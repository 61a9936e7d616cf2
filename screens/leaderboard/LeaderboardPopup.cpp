/*
 * Loads a leaderboard, or takes one that is handed over, and fills the list with pooled rows. A
 * loaded table goes straight into the list if the popup is open; otherwise it is stored with
 * _setTableOnOpened and OnOpenComplete puts it in. Touches on the list are off from the start of
 * opening until it has rows and the popup is open, and off again once closing starts. The loading
 * label also carries the failure and empty messages.
 */
#include "screens/leaderboard/LeaderboardPopup.h"

#include <utility>

#include "engine/Template.h"
#include "gameplay/run/Tutorial.h"
#include "screens/leaderboard/LeaderboardItem.h"
#include "screens/messages/Monolog.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/core/Recycler.h"
#include "ui/views/BaseMessageBox.h"

namespace Leaderboard {

using Tarnwick::UI::ListView;

void LeaderboardPopup::ShowInfo() {
  Tarnwick::UI::MessageBoxManager::Open<Monolog>(
      Tarnwick::UI::MakeViewParam(Monolog::MessageKey, Texts::Messages::ScoreInfo()));
}

void LeaderboardPopup::OnCreate() {
  if (auto* info = _infoButton.Get()) info->Click.Add([] { ShowInfo(); });
  if (auto* label = _loadingMessage.Get()) label->gameObject()->SetActive(false);
}

void LeaderboardPopup::ShowLoadingMessage(const std::string& text) {
  if (auto* label = _loadingMessage.Get()) {
    label->gameObject()->SetActive(true);
    label->SetValue(text);
  }
}

void LeaderboardPopup::SetListTouches(bool on) {
  if (auto* list = _list.Get()) list->Interactively = on;
}

void LeaderboardPopup::ApplySkin() {
  if (auto* background = _background.Get()) background->SetSprite(_blueSkin ? "popup" : "GamePlus/Pannel");
  if (auto* header = _header.Get())
    header->SetSprite(_blueSkin ? "Bkg/Element2" : "GamePlus/LeaderboardItem");
  if (auto* close = _closeSprite.Get()) close->SetSprite(_blueSkin ? "ExitCross" : "GamePlus/Exit");
}

void LeaderboardPopup::OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) {
  if (!param) return;
  SetListTouches(false);
  // A ready table wins over an id, and then nothing is loaded.
  if (param->ContainsKey(LeaderboardManager::kLeaderboardDataKey))
    SetLeaderboard(param->Get<std::shared_ptr<LeaderboardTable>>(LeaderboardManager::kLeaderboardDataKey));
  else if (param->ContainsKey(LeaderboardManager::kLeaderboardIdKey))
    LoadLeaderboard(param->Get<std::string>(LeaderboardManager::kLeaderboardIdKey));
  _blueSkin = param->ContainsKey(LeaderboardManager::kBlueSkinKey) &&
              param->Get<bool>(LeaderboardManager::kBlueSkinKey);
  ApplySkin();
  AnalyticsEvents::LeaderboardOpened();
}

void LeaderboardPopup::LoadLeaderboard(const std::string& id) {
  // The table of the previous opening must go first, because OnLeaderboardLoaded ignores a result
  // while one is held.
  _leaderboardData.reset();
  _setTableOnOpened = false;
  ShowLoadingMessage(Texts::Messages::Loading());
  // The answer may come after the popup is destroyed; the handle then turns the callback into
  // nothing.
  engine::Handle<LeaderboardPopup> self(this);
  LeaderboardManager::LoadSocialLeaderboard(id, [self](std::shared_ptr<LeaderboardTable> table) {
    if (LeaderboardPopup* popup = self.Get()) popup->OnLeaderboardLoaded(std::move(table));
  });
}

void LeaderboardPopup::OnLeaderboardLoaded(std::shared_ptr<LeaderboardTable> table) {
  // The first table to arrive is kept, and later answers are dropped.
  if (_leaderboardData) return;
  if (!table) {
    ShowLoadingMessage(Texts::Messages::FailedLoadLeaderboard());
    return;
  }
  if (table->Count() == 0) {
    ShowLoadingMessage(Texts::Messages::EmptyLeaderboard());
    return;
  }
  if (State == ViewState::Open) {
    SetListTouches(true);
    SetLeaderboard(std::move(table));
    return;
  }
  // Still opening: the table is kept and flagged, and OnOpenComplete does the filling.
  _leaderboardData = std::move(table);
  _setTableOnOpened = true;
}

void LeaderboardPopup::SetLeaderboard(std::shared_ptr<LeaderboardTable> table) {
  _leaderboardData = table;
  _setTableOnOpened = false;
  if (!table) return;
  auto* list = _list.Get();
  if (!list) return;
  // Without a row of the player's own, the list opens at its first row.
  int floatingIndex = 0;
  for (const LeaderboardInfo& row : *table) {
    auto* item = Tarnwick::UI::Recycler::Get<LeaderboardItem>();
    // A row the recycler cannot supply is skipped, which is why the index below comes from the
    // list's count and not from the position in the table.
    if (!item) continue;
    item->SetData(row, _blueSkin);
    if (row.PlayerType == PlayerType::Player) {
      list->AddFloating(item);
      // Starting from an empty list, a player in third place gives a count of 3 and so index 2.
      floatingIndex = list->Count() - 1;
    } else {
      list->Add(item);
    }
  }
  list->Show(floatingIndex, ListView::AnchorPosition::Center);
  if (auto* label = _loadingMessage.Get()) {
    label->SetValue("");
    label->gameObject()->SetActive(false);
  }
}

void LeaderboardPopup::OnOpenComplete() {
  // SetLeaderboard clears the flag, so a waiting table is added once. A table handed over in
  // OnOpenStart never sets the flag and is not added a second time here.
  if (_leaderboardData && _setTableOnOpened) SetLeaderboard(_leaderboardData);
  // This comes after the waiting table is added, since touches are enabled only for a list with
  // rows.
  if (auto* list = _list.Get(); list && list->Count() > 0) SetListTouches(true);
  // The explanation opens by itself the first time only; later it takes the info button.
  if (!Tutorial::IsLeaderboardShown()) ShowInfo();
  Tutorial::SetIsLeaderboardShown(true);
}

void LeaderboardPopup::OnCloseStart() {
  SetListTouches(false);
}

void LeaderboardPopup::OnCloseComplete() {
  if (auto* list = _list.Get()) list->Clear();
  if (auto* label = _loadingMessage.Get()) label->gameObject()->SetActive(false);
}

}  // namespace Leaderboard

void RegisterLeaderboardPopup() {
  using Leaderboard::LeaderboardPopup;
  engine::ComponentRegistry::Register<LeaderboardPopup>(
      "LeaderboardPopup", [](engine::FieldTable<LeaderboardPopup>& t) {
        t.Field("_container", static_cast<engine::Handle<engine::Transform> LeaderboardPopup::*>(
                                  &Tarnwick::UI::Popup::_container))
            .Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> LeaderboardPopup::*>(
                                      &Tarnwick::UI::BasePopup::CloseButton))
            .Field("_loadingMessage", &LeaderboardPopup::_loadingMessage)
            .Field("_list", &LeaderboardPopup::_list)
            .Field("_infoButton", &LeaderboardPopup::_infoButton)
            .Field("_background", &LeaderboardPopup::_background)
            .Field("_header", &LeaderboardPopup::_header)
            .Field("_closeSprite", &LeaderboardPopup::_closeSprite);
      });
}
