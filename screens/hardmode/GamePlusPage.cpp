/*
 * Runs the hard-mode map: choosing a character, starting the current planet, and animating the
 * run's move between planets. The controller holds the run's state, and the page shows either the
 * carousel or the chosen figure with the play button, depending on whether a game has started. A
 * level change plays at once if the page is open on top; otherwise a flag holds it until the next
 * opening completes, and the planets keep their old marks until then. After opening comes the
 * tutorial, or the victory messages once the run is finished.
 */
#include "screens/hardmode/GamePlusPage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/Tutorial.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "meta/characters/CharactersManager.h"
#include "platform/social/LeaderboardManager.h"
#include "screens/GamePage.h"
#include "screens/main/ViewsByName.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/core/InputManager.h"
#include "ui/core/Recycler.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"
#include "ui/views/PageManager.h"

using Tarnwick::UI::MakeViewParam;
using Tarnwick::UI::ViewParamPtr;

void RegisterGamePlusPage() {
  engine::ComponentRegistry::Register<GamePlusPage>("GamePlusPage", [](engine::FieldTable<GamePlusPage>& t) {
    t.Field("_backButton", &GamePlusPage::_backButton)
        .Field("_playButton", &GamePlusPage::_playButton)
        .Field("_selectCharacterButton", &GamePlusPage::_selectCharacterButton)
        .Field("_settingsButton", &GamePlusPage::_settingsButton)
        .Field("_leaderboard", &GamePlusPage::_leaderboard)
        .Field("_scroll", &GamePlusPage::_scroll)
        .Field("_characterAnchor", &GamePlusPage::_characterAnchor)
        .Field("_levels", &GamePlusPage::_levels)
        .Field("_characterListView", &GamePlusPage::_characterListView);
  });
}

namespace {

// Does nothing where no input manager exists.
void SetInputEnabled(bool enabled) {
  if (Tarnwick::UI::InputManager* input = Tarnwick::UI::InputManager::Instance())
    input->SetIsInputEnabled(enabled);
}

void SetLayerDeep(engine::Transform* t, int layer) {
  if (!t) return;
  t->gameObject()->SetLayer(layer);
  for (int i = 0; i < t->childCount(); ++i) SetLayerDeep(t->GetChild(i), layer);
}

void ShowMonolog(std::string message, std::function<void()> onClosed = nullptr, std::string header = "") {
  auto param = MakeViewParam(Monolog::MessageKey, std::move(message));
  if (!header.empty()) param->Add(Monolog::HeaderKey, std::move(header));
  // The handler is attached before the box opens, so a closing cannot come ahead of it.
  if (onClosed) param->Closed.Add(std::move(onClosed));
  Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// Turns the catalogue's exception for an unknown code into a logged null, so callers need only a
// null check.
CharacterView* TakeCharacter(CharacterType type) {
  try {
    return CharacterTypeHelper::GetCharacter(type);
  } catch (const std::out_of_range&) {
    engine::Log::Error("[GamePlusPage] No character of code " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
}

void OpenLeaderboard() {
  Leaderboard::LeaderboardManager::OpenLeaderboard(Leaderboard::LeaderboardManager::ScoreLeaderboard(),
                                                   nullptr);
}

}  // namespace

CharacterType GamePlusPage::Current() const {
  CharacterList* list = _characterListView.Get();
  const int index = list ? list->SelectedId : 0;
  // An index outside the list, as when the carousel is empty, falls back to the character the
  // controller already has.
  if (index < 0 || index >= static_cast<int>(ListByType.size()))
    return GamePlusController::CurrentCharacter();
  return ListByType[static_cast<size_t>(index)];
}

// Searches by the planet's own index, so the order of _levels does not matter and empty handles
// are skipped. Null means no planet has that number.
GamePlusLevel* GamePlusPage::Planet(int planet) const {
  for (const auto& l : _levels)
    if (GamePlusLevel* level = l.Get(); level && level->Index() == planet) return level;
  return nullptr;
}

float GamePlusPage::GetScrollPosition(int planet) {
  HardModeMapScroll* scroll = _scroll.Get();
  GamePlusLevel* level = Planet(planet);
  // Without a scroll or a matching planet the answer is 1, which callers pass on like any other
  // position.
  if (!scroll || !level) return 1;
  return scroll->RelativePositionOf(level->transform()->localPosition().y);
}

void GamePlusPage::OnCreate() {
  engine::Handle<GamePlusPage> self(this);
  // Ties a button to an action on the page. A button that is not set is skipped, and the handle
  // keeps a click from reaching a page that is gone.
  auto bind = [&](Tarnwick::UI::Button* button, std::function<void(GamePlusPage&)> action) {
    if (button)
      button->Click.Add([self, action] {
        if (GamePlusPage* p = self.Get()) action(*p);
      });
  };
  bind(_backButton.Get(), [](GamePlusPage& p) { p.BackPressed(); });
  bind(_playButton.Get(), [](GamePlusPage& p) { p.OnPlay(); });
  bind(_selectCharacterButton.Get(), [](GamePlusPage& p) { p.OnSelectCharacter(); });
  bind(_settingsButton.Get(), [](GamePlusPage&) { ViewsByName::OpenPopup("SettingsPopup", nullptr, false); });
  bind(_leaderboard.Get(), [](GamePlusPage&) { OpenLeaderboard(); });
  _levelSub = GamePlusController::LevelChanged.Add([self] {
    if (GamePlusPage* p = self.Get()) p->OnLevelChanged();
  });
  // Each slide carries a function instead of a finished text, so the text is fetched when the
  // slide asks for it. ShowVictory passes the whole chain to the info window.
  ChainPopupData = {
      SlideData("Subscription/1", [] { return Texts::Into::GamePlusFinished1(); }),
      SlideData("Subscription/2", [] { return Texts::Info::GamePlusFinished2(); }),
      SlideData("Subscription/3", [] { return Texts::Info::GamePlusFinished3(); }),
  };
}

void GamePlusPage::Start() {
  Page::Start();
  // The carousel is fitted to the screen once, on the page's first frame.
  if (_sized) return;
  _sized = true;
  if (CharacterList* list = _characterListView.Get()) list->InitSize();
}

void GamePlusPage::OnDestroy() {
  GamePlusController::LevelChanged.Remove(_levelSub);
  // Killing the sequence runs its OnKill handler, which turns input back on; without it, a page
  // destroyed in mid-move would leave input off.
  _animation.Kill();
  Page::OnDestroy();
}

// --- the character choice ------------------------------------------------------------

void GamePlusPage::RebuildCarousel() {
  // ListByType and the carousel are filled side by side: the cell at position n stands for
  // ListByType[n], and Current() relies on that. With codes 0, 2 and 5 available, position 2 means
  // code 5. The list is emptied even when there is no carousel, so OnSelectCharacter then has
  // nothing to choose.
  ListByType.clear();
  CharacterList* list = _characterListView.Get();
  if (!list) return;
  list->Clear();
  const int layer = list->gameObject()->layer();
  for (int code = 0; code < kCharacterTypeCount; ++code) {
    const auto type = static_cast<CharacterType>(code);
    if (!CharactersManager::IsCharacterAvailable(type)) continue;
    auto* cell = Tarnwick::UI::Recycler::Get<CharacterListElement>();
    // A missing cell skips both additions below, or later positions would point at the wrong
    // character.
    if (!cell) continue;
    cell->gameObject()->SetName(CharacterTypeName(type));
    cell->gameObject()->SetActive(true);
    cell->Init(type, false);
    SetLayerDeep(cell->transform(), layer);
    cell->SetAnimatorEnabled(true);
    list->Add(cell);
    ListByType.push_back(type);
  }
  auto it = std::find(ListByType.begin(), ListByType.end(), GamePlusController::CurrentCharacter());
  // If the run's character is not among the available ones, the carousel keeps the selection it
  // has.
  const int index = it != ListByType.end() ? static_cast<int>(it - ListByType.begin()) : list->SelectedId;
  if (it != ListByType.end()) list->SelectElement(index);
  // An empty carousel gives a count of 0 and an upper bound of -1; the inner max lifts it to 0,
  // because std::clamp is undefined when the upper bound lies below the lower.
  list->InitButtons(std::clamp(index, 0, std::max(0, list->Count() - 1)));
}

void GamePlusPage::SpawnCharacter() {
  // The old figure goes back first, since the handle and type below are overwritten.
  ReleaseCharacter();
  engine::Transform* anchor = _characterAnchor.Get();
  if (!anchor) return;
  const CharacterType type = GamePlusController::CurrentCharacter();
  CharacterView* view = TakeCharacter(type);
  if (!view) return;
  _characterView = view;
  // ReleaseCharacter needs the type this view was taken with, which may differ from the
  // controller's current one by then.
  _characterViewType = type;
  view->transform()->SetParent(anchor, false);
  // The figure gets the default layer, unlike the carousel cells, which take the carousel's own.
  SetLayerDeep(view->transform(), LayerHelper::Default);
  view->transform()->SetLocalPosition({0, 0, 0});
  if (engine::GameObject* shadow = view->Shadow()) shadow->SetActive(false);
  if (engine::SpriteAnimator* a = view->Animator()) a->Play();
}

void GamePlusPage::ReleaseCharacter() {
  CharacterView* view = _characterView.Get();
  _characterView = nullptr;
  if (view) CharacterTypeHelper::ReleaseCharacter(_characterViewType, view);
}

// Counterpart of ShowPlayingView: each sets the same two buttons, the carousel and the anchor the
// opposite way, so a new control that belongs to one state must be switched in both.
void GamePlusPage::ShowChoiceView() {
  ReleaseCharacter();
  SetShown(_selectCharacterButton.Get(), true);
  if (CharacterList* list = _characterListView.Get()) list->gameObject()->SetActive(true);
  SetShown(_playButton.Get(), false);
  if (engine::Transform* anchor = _characterAnchor.Get()) anchor->gameObject()->SetActive(false);
}

void GamePlusPage::ShowPlayingView() {
  if (engine::Transform* anchor = _characterAnchor.Get()) anchor->gameObject()->SetActive(true);
  SpawnCharacter();
  SetShown(_playButton.Get(), true);
  SetShown(_selectCharacterButton.Get(), false);
  if (CharacterList* list = _characterListView.Get()) list->gameObject()->SetActive(false);
}

void GamePlusPage::OnSelectCharacter() {
  // Checked before Current(), which for an empty list would return the controller's character and
  // let the game start without a choice.
  if (ListByType.empty()) return;
  const CharacterType chosen = Current();
  if (!CharactersManager::IsCharacterAvailable(chosen)) return;
  // The character must be stored before ShowPlayingView, because SpawnCharacter reads it back from
  // the controller and would otherwise show the previous one.
  GamePlusController::SetCurrentCharacter(chosen);
  GamePlusController::SetIsGameStarted(true);
  ShowPlayingView();
}

void GamePlusPage::OnPlay() {
  // Read once, so the opened level and the analytics event carry the same number.
  const int planet = GamePlusController::CurrentLevel();
  Tarnwick::UI::PageManager::Open<GamePage>(MakeViewParam(GamePage::kLevelIndexKey, planet));
  AnalyticsEvents::GamePlusStartLevel(planet);
}

// --- opening --------------------------------------------------------------------------

void GamePlusPage::OnOpenStart(const ViewParamPtr& viewParam) {
  // Rebuilt on each opening, so characters that became available since the last one appear.
  RebuildCarousel();
  // With a move waiting, the planets are left alone: the animation finds its starting planet by
  // the old IsActive mark, and refreshing the marks here would make it start from the target.
  if (!_needPlayAnimation)
    for (const auto& l : _levels)
      if (GamePlusLevel* level = l.Get())
        level->SetActive(level->Index() == GamePlusController::CurrentLevel());
  if (GamePlusController::IsGameStarted())
    ShowPlayingView();
  else
    ShowChoiceView();
  // Only the key's presence counts; its value is not read. The map then jumps to the current
  // planet without a scroll.
  if (viewParam && viewParam->ContainsKey(kInitPositionKey))
    if (HardModeMapScroll* scroll = _scroll.Get())
      scroll->SetContainerRelativePosition(GetScrollPosition(GamePlusController::CurrentLevel()));
}

void GamePlusPage::OnOpenComplete() {
  // The animation is only started here, so the tutorial or victory check below runs without
  // waiting for it.
  if (_needPlayAnimation) PlayLevelChangeAnimation();
  RunTutorialOrVictory();
}

void GamePlusPage::OnCloseComplete() {
  // The figure is returned while the page is closed; the next opening takes a fresh one if a game
  // has started.
  ReleaseCharacter();
  Page::OnCloseComplete();
}

void GamePlusPage::BackPressed() {
  // Back is ignored while a message box is queued, a popup is open, the page layer is not active
  // or back is locked, so one press cannot also bring up this dialog beneath something else.
  if (!Tarnwick::UI::BaseMessageBox::IsQueueEmpty() || !Tarnwick::UI::BasePopup::IsStackEmpty() ||
      !Tarnwick::UI::BackManager::PageLayerActive() || Tarnwick::UI::BackManager::IsLocked)
    return;
  auto param = MakeViewParam(Dialog::MessageKey, Texts::Messages::BackToNormalMode());
  // Hard mode is left only through the positive answer; closing the dialog otherwise changes
  // nothing here.
  param->Add(Dialog::PositiveKey, Dialog::Action([] {
               GamePlusController::SetIsActive(false);
               ViewsByName::OpenPage("MainPage");
               AnalyticsEvents::BackPressed("GamePlusPage");
             }));
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

// --- the planet change ---------------------------------------------------------------

void GamePlusPage::OnLevelChanged() {
  // Several changes while the page is hidden end in one animation, since only a flag is kept and
  // the target is read when it plays.
  if (Tarnwick::UI::BasePage::TopPage() == this && State == ViewState::Open)
    PlayLevelChangeAnimation();
  else
    _needPlayAnimation = true;
}

void GamePlusPage::PlayLevelChangeAnimation() {
  HardModeMapScroll* scroll = _scroll.Get();
  SetInputEnabled(false);
  _needPlayAnimation = false;
  _animation.Kill();
  GamePlusLevel* shown = nullptr;
  for (const auto& l : _levels)
    if (GamePlusLevel* level = l.Get(); level && level->IsActive) {
      shown = level;
      break;
    }
  // With no planet marked, the move starts from planet 1.
  const int from = shown ? shown->Index() : 1;
  const int to = GamePlusController::CurrentLevel();
  // From planet 3 to 4 the steps are: scroll to 3 while its portal closes, scroll to 4, then open
  // the portal there. Planet 3 has lost its mark before 4 gains one, because the closing portal
  // ends before the second scroll begins.
  _animation = engine::Tweens::Sequence();
  if (scroll) _animation.Append(scroll->ScrollTo(GetScrollPosition(from), kFirstScrollTime));
  for (const auto& l : _levels)
    if (GamePlusLevel* level = l.Get(); level && level->IsActive) {
      // Join runs the portal alongside the scroll just appended; without a scroll there is no step
      // to join, so the portal becomes a step of its own.
      if (scroll)
        _animation.Join(level->OutAnimation());
      else
        _animation.Append(level->OutAnimation());
    }
  if (scroll) _animation.Append(scroll->ScrollTo(GetScrollPosition(to), kSecondScrollTime));
  if (GamePlusLevel* next = Planet(to)) _animation.Append(next->InAnimation());
  // Both handlers are needed, as a sequence that is killed does not reach its completion.
  _animation.OnComplete([] { SetInputEnabled(true); });
  _animation.OnKill([] { SetInputEnabled(true); });
}

// --- the tutorial and the victory ----------------------------------------------------

void GamePlusPage::RunTutorialOrVictory() {
  // The tutorial comes first: while it is unfinished, a completed run does not show its victory.
  if (!Tutorial::IsHardModeOver()) {
    StartTutorial();
    return;
  }
  if (GamePlusController::IsFinished) ShowVictory();
}

void GamePlusPage::StartTutorial() {
  AnalyticsEvents::GamePlusUnlocked();
  // The choice view is forced even if a game has started, since the steps below point at the
  // carousel and the select button.
  ShowChoiceView();
  // The layers assigned here for the camera, carousel and button are released in OnTutorialSelect;
  // anything added to one side needs its partner on the other.
  Tutorial::AssignCameraRaycastLayer();
  if (CharacterList* list = _characterListView.Get()) Tutorial::AssignLayer(list->gameObject());
  if (Tarnwick::UI::Button* select = _selectCharacterButton.Get())
    Tutorial::AssignLayer(select->gameObject());
  engine::Handle<GamePlusPage> self(this);
  ShowMonolog(Texts::Info::CharacterSelect1(), [self] {
    GamePlusPage* p = self.Get();
    if (!p) return;
    if (Tarnwick::UI::Button* select = p->_selectCharacterButton.Get())
      Tutorial::ShowHand(select->transform(), kHandOffset);
  });
  // The tutorial starts again on each opening until it is completed, so the flag keeps a second
  // handler off the button.
  if (Tarnwick::UI::Button* select = _selectCharacterButton.Get(); select && !_tutorialSelectBound) {
    _tutorialSelectBound = true;
    _tutorialSelectSub = select->Click.Add([self] {
      if (GamePlusPage* p = self.Get()) p->OnTutorialSelect();
    });
  }
}

// Runs beside the button's normal handler, which makes the actual choice; this one only carries
// the tutorial on.
void GamePlusPage::OnTutorialSelect() {
  engine::Handle<GamePlusPage> self(this);
  ShowMonolog(Texts::Info::CharacterSelect2(), [self] {
    GamePlusPage* p = self.Get();
    // Further clicks before the message closes can queue more messages; the first closing clears
    // the flag, and the later ones stop here.
    if (!p || !p->_tutorialSelectBound) return;
    if (CharacterList* list = p->_characterListView.Get()) Tutorial::ReleaseLayer(list->gameObject());
    if (Tarnwick::UI::Button* select = p->_selectCharacterButton.Get()) {
      Tutorial::ReleaseLayer(select->gameObject());
      select->Click.Remove(p->_tutorialSelectSub);
    }
    p->_tutorialSelectBound = false;
    // Saved only after the second message closes, so leaving earlier repeats the tutorial at the
    // next opening.
    Tutorial::SetIsHardModeOver(true);
    Tutorial::ReleaseCameraRaycastLayer();
    ShowMonolog(Texts::Info::Leaderboard2());
  });
}

void GamePlusPage::ShowVictory() {
  auto param = MakeViewParam("Data", ChainPopupData);
  // The victory is a chain: slides, leaderboard, congratulation. Each step hangs on the closing of
  // the one before.
  param->Closed.Add([] {
    OpenLeaderboard();
    // One watch: the congratulation follows the leaderboard's closing, once.
    auto watch = std::make_shared<engine::Subscription>();
    *watch = Tarnwick::UI::BasePopup::CloseComplete.Add([watch](Tarnwick::UI::BasePopup* closed) {
      // Other popups may close in the meantime; they leave the watch in place.
      if (!closed || std::string(closed->TypeName()) != "LeaderboardPopup") return;
      // Add returns the subscription only after this handler has been built, so the handler reads
      // it through the shared pointer, which is filled in afterwards.
      Tarnwick::UI::BasePopup::CloseComplete.Remove(*watch);
      ShowMonolog(Texts::Info::GamePlusFinished(), nullptr, Texts::Messages::Congratulations());
    });
  });
  // If the window cannot be opened, nothing would ever close it, so Closed is raised by hand and
  // the chain goes on from the leaderboard.
  if (!ViewsByName::OpenPopup("InfoWindow", param, false)) param->Closed.Raise();
}
