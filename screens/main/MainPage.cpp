/*
 * Runs the main page: wires its buttons, places the map at the selected level and plays what
 * follows a won level. OnCreate fills _levelsTransform, which GetScrollPosition needs for every
 * scroll to a node. OnOpenStart reads the parameters into _levelIndex and _unlockLevel and decides
 * on the cut-scene; OnOpenComplete acts on those fields. The cut-scene is a chain of
 * ShowBlackHole, a click on the hard-mode button, PlayBackToLevel and OnCutsceneComplete, which
 * gives back the controls held until then. Deferred callbacks into the page hold a handle and
 * check it first.
 */
#include "screens/main/MainPage.h"

#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/level/LevelLoader.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/DailyController.h"
#include "meta/rewards/DailyQuestsController.h"
#include "meta/shop/PushWindowsManager.h"
#include "meta/shop/Subscription.h"
#include "platform/analytics/MilestoneTracker.h"
#include "platform/social/LeaderboardManager.h"
#include "screens/customization/CustomizationGUI.h"
#include "screens/main/ViewsByName.h"
#include "screens/messages/ButtonsColors.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "services/analytics/Analytics.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"
#include "ui/views/LayerManager.h"

using Tarnwick::UI::MakeViewParam;
using Tarnwick::UI::ViewParamPtr;

// Lets the static SetPlayButtonText find the page. It is set in OnCreate and cleared in OnDestroy,
// so a call outside that span returns without effect.
engine::Handle<MainPage> MainPage::_instance;
engine::Handle<engine::Transform> MainPage::CoinsTransform;

namespace {

const engine::Vector3 kUpgradeHandOffset{0.5f, -1.5f, -5};
const engine::Vector3 kLeaderboardHandOffset{1.3f, -2, -10};
const engine::Vector3 kHardModeHandOffset{0.5f, -3.5f, -5};
// Also scales the start times of the node punches in ShowBlackHole, so the scroll and the punches
// change speed together.
constexpr float kBlackHoleScroll = 3.0f;
constexpr float kBlackHolePause = 0.6f;
constexpr float kPunchTime = 0.6f;
constexpr float kBackToLevelScroll = 1.6f;
constexpr float kBackToLevelPause = 1.4f;
constexpr int kCutsceneStep = 11;
constexpr int kCutsceneOverStep = 20;

// Accepts null, so a button missing from the template can be passed straight from its handle.
void SetShown(Tarnwick::UI::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

// A part the template does not give is named with the template's path; the page goes on
// without it.
void Missing(const std::string& part) {
  engine::Log::Error("[MainPage] The page has no " + part + " in its template " +
                     Tarnwick::UI::BasePage::MainPagePath);
}

bool SignedIn() {
  return Leaderboard::LeaderboardManager::IsAuthenticated();
}

}  // namespace

void RegisterMainPage() {
  engine::ComponentRegistry::Register<MainPage>("MainPage", [](engine::FieldTable<MainPage>& t) {
    t.Field("_scroll", &MainPage::_scroll)
        .Field("_levelSelectContainer", &MainPage::_levelSelectContainer)
        .Field("_settingsButton", &MainPage::_settingsButton)
        .Field("_levels", &MainPage::_levels)
        .Field("_coinsIndicator", &MainPage::_coinsIndicator)
        .Field("_dailyBonusButton", &MainPage::_dailyBonusButton)
        .Field("_dailyBonusButtonText", &MainPage::_dailyBonusButtonText)
        .Field("_dailyQuestButton", &MainPage::_dailyQuestButton)
        .Field("_playButton", &MainPage::_playButton)
        .Field("_upgradeButton", &MainPage::_upgradeButton)
        .Field("_customizationGui", &MainPage::_customizationGui)
        .Field("_indicatorsController", &MainPage::_indicatorsController)
        .Field("_cinemaButton", &MainPage::_cinemaButton)
        .Field("_chestButton", &MainPage::_chestButton)
        .Field("_hardModeButton", &MainPage::_hardModeButton)
        .Field("_leaderboardButton", &MainPage::_leaderboardButton)
        .Field("_starsCount", &MainPage::_starsCount);
  });
}

// --- creation ------------------------------------------------------------------------

void MainPage::OnCreate() {
  _instance = this;
  GamePlusComicsData = {{"GamePlus/Comics/1", [] { return Texts::Info::Message1(); }},
                        {"GamePlus/Comics/2", [] { return Texts::Info::Message2(); }},
                        {"GamePlus/Comics/3", [] { return Texts::Info::Message3(); }}};

  if (IndicatorController* badges = _indicatorsController.Get())
    badges->Init();
  else
    Missing("badges (_indicatorsController)");
  // Covers quests that were completed before this page was created.
  if (DailyQuestsController::IsAnyQuestCompleted()) IndicatorController::Show(IndicatorType::DailyQuests);

  engine::Handle<MainPage> self(this);
  // The helper captures by reference because it is called only inside OnCreate. The click handler
  // outlives that call, so it copies the handle and the action.
  auto bind = [&](Tarnwick::UI::Button* button, const char* name, std::function<void(MainPage&)> action) {
    if (!button) {
      Missing(name);
      return;
    }
    button->Click.Add([self, action] {
      if (MainPage* p = self.Get()) action(*p);
    });
  };
  bind(_hardModeButton.Get(), "hard-mode button", [](MainPage& p) { p.OnHardModeClick(); });
  bind(_dailyBonusButton.Get(), "daily-bonus button", [](MainPage& p) { p.OnDailyBonusClick(); });
  bind(_upgradeButton.Get(), "upgrade button", [](MainPage&) { ViewsByName::OpenPopup("UpgradePopup"); });
  bind(_settingsButton.Get(), "settings button", [](MainPage&) { ViewsByName::OpenPopup("SettingsPopup"); });
  bind(_dailyQuestButton.Get(), "daily-quests button",
       [](MainPage&) { ViewsByName::OpenPopup("DailyQuestsPopup"); });
  bind(_leaderboardButton.Get(), "leaderboard button", [](MainPage& p) { p.OnLeaderboardClick(); });
  // The cinema button may carry its own component; without one it opens its popup by name.
  if (Tarnwick::UI::Button* b = _cinemaButton.Get(); b && !b->HasClickHandler())
    bind(b, "cinema button", [](MainPage&) { ViewsByName::OpenPopup("CinemaPopup"); });
  // The chest button is the free chest's: its FreeChestView claims it through the controller.

  _availabilitySub = CharactersManager::AvailabilityChanged.Add([self](CharacterType type, bool available) {
    if (MainPage* p = self.Get()) p->OnCharacterUnlocked(type, available);
  });
  auto update = [self] {
    if (MainPage* p = self.Get()) p->UpdateText();
  };
  // Each subscription is stored beside its event, so OnDestroy can undo them in one loop. The
  // language event passes an argument and has its own field instead.
  _subs.push_back({&DailyController::Changed, DailyController::Changed.Add(update)});
  _subs.push_back({&Subscription::Activated, Subscription::Activated.Add(update)});
  _subs.push_back({&Subscription::Deactivated, Subscription::Deactivated.Add(update)});
  _languageSub = Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add(
      [update](engine::SystemLanguage) { update(); });

  if (Levels* levels = _levels.Get()) {
    // Has to be filled before the first scroll below: with an empty list GetScrollPosition returns
    // 0, the top of the map.
    _levelsTransform = levels->GetLevelsTransform();
    levels->InitLevels();
    levels->Init();
  } else {
    Missing("level map (_levels)");
  }
  if (LevelSelectScroll* scroll = _scroll.Get())
    scroll->SetContainerRelativePosition(GetScrollPosition(PlayButton::SelectedLevel() - 1));
  else
    Missing("map scroll (_scroll)");

  if (CoinsIndicator* coins = _coinsIndicator.Get()) {
    coins->Initialize();
    // Read after Initialize has run on the indicator.
    CoinsTransform = coins->SpriteTransform;
  } else {
    Missing("coin indicator (_coinsIndicator)");
  }
  if (Tarnwick::UI::Button* cinema = _cinemaButton.Get())
    if (Tarnwick::UI::Button* bonus = _dailyBonusButton.Get()) {
      engine::Vector3 p = cinema->transform()->position();
      // Only x is taken over, in world space, so the two buttons line up even under different
      // parents; the cinema button keeps its own y and z.
      p.x = bonus->transform()->position().x + kCinemaButtonOffsetX;
      cinema->transform()->SetPosition(p);
    }
}

void MainPage::OnDestroy() {
  // These events are static and outlive the page, so its handlers must be taken off here or they
  // would pile up with each new page.
  for (auto& [event, sub] : _subs) event->Remove(sub);
  _subs.clear();
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageSub);
  CharactersManager::AvailabilityChanged.Remove(_availabilitySub);
  Tarnwick::UI::BasePopup::CloseComplete.Remove(_popupCloseSub);
  if (_nextLevel.IsActive()) _nextLevel.Kill();
  if (_cutscene.IsActive()) _cutscene.Kill();
  if (_selectionScroll.IsActive()) _selectionScroll.Kill();
  // A page destroyed in the middle of the next-level animation still holds its blocker, and the
  // sequence just killed can no longer be relied on to hide it. The exchange empties the field as
  // the blocker is handed over.
  Tarnwick::UI::HideBlocker(std::exchange(_blocker, {}));
  // Cleared only if it still points here, so destroying an old page does not unregister a newer
  // one.
  if (_instance.Get() == this) _instance.Reset();
  Page::OnDestroy();
}

// Returns the relative scroll position that centres a node, given its 0-based index. A missing
// part or an index out of range gives 0, the top end.
float MainPage::GetScrollPosition(int index) const {
  LevelSelectScroll* scroll = _scroll.Get();
  LevelSelectContainer* container = _levelSelectContainer.Get();
  if (!scroll || !container || index < 0 || index >= static_cast<int>(_levelsTransform.size()) ||
      !_levelsTransform[static_cast<size_t>(index)])
    return 0;
  engine::BoxCollider* box = scroll->BoxCollider();
  // The touch area's height is preferred as the viewport height; the scroll's own size serves when
  // there is no collider.
  const float h = box ? box->size.y : scroll->_size.y;
  const float c = container->Height();
  // In the content's own frame: the nodes may sit under the anchor that narrow screens scale.
  const float y = container->transform()
                      ->InverseTransformPoint(_levelsTransform[static_cast<size_t>(index)]->position())
                      .y;
  // The content moves opposite to the node's offset, hence the 1 minus. With h = 10 and c = 30 the
  // range is -10 to 10: a node at y = 5 gives 1 - 0.75 = 0.25, which puts the content at y = -5
  // and the node at the centre.
  return 1 - engine::Mathf::InverseLerp((h - c) / 2, (c - h) / 2, y);
}

engine::Tween MainPage::ScrollTo(float position, float duration) {
  engine::Handle<LevelSelectScroll> scroll = _scroll;
  // The getter and setter go through a handle, so a tween that outlasts the scroll reads 0 and
  // writes nothing.
  return engine::Tweens::To([scroll] { return scroll ? scroll->ContainerRelativePosition() : 0.0f; },
                            [scroll](float v) {
                              if (LevelSelectScroll* s = scroll.Get()) s->SetContainerRelativePosition(v);
                            },
                            position, duration);
}

// --- header and buttons --------------------------------------------------------------

namespace {
bool OnIPhone() {
  return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}
}  // namespace

void MainPage::SetDailyBonusVisibility() {
  // On the iPhone the button doubles as the way to the subscription while no bonus waits.
  const bool wanted = DailyController::CanShowDaily() || (OnIPhone() && !Subscription::Enabled);
  // Neither reason shows the button while the tutorial is running.
  SetShown(_dailyBonusButton.Get(), wanted && Tutorial::IsOver());
}

void MainPage::UpdateText() {
  SetDailyBonusVisibility();
  // Uses the same test as OnDailyBonusClick, so the label matches the popup that a click opens.
  // Change the two together.
  if (auto* text = _dailyBonusButtonText.Get())
    text->SetValue(OnIPhone() && !DailyController::CanShowDaily() ? Texts::Buttons::Vip()
                                                                  : Texts::DailyBonus::DailyBonusText());
}

// Finds the customization view under its node, or has CustomizationGUI::Host supply one from the
// play and upgrade buttons. It gives null while the characters are not initialized or the node is
// missing, and callers then skip their step.
CustomizationGUI* MainPage::Customization() {
  if (!CharactersManager::IsInitialized()) return nullptr;
  engine::GameObject* node = _customizationGui.Get();
  if (!node) return nullptr;
  if (CustomizationGUI* gui = node->GetComponentInChildren<CustomizationGUI>(true)) return gui;
  PlayButton* play = _playButton.Get();
  return CustomizationGUI::Host(node, play ? play->_button.Get() : nullptr, _upgradeButton.Get());
}

void MainPage::SelectCharacterInGui() {
  if (CustomizationGUI* gui = Customization()) gui->SelectCharacterInGui();
}

void MainPage::ShowCharacterUnlock() {
  if (CustomizationGUI* gui = Customization()) gui->ShowAnimationUnlockCharacter();
}

// --- opening -------------------------------------------------------------------------

void MainPage::OnOpenStart(const ViewParamPtr& param) {
  UpdateText();
  if (auto* stars = _starsCount.Get())
    stars->SetValue(std::to_string(LevelsController::GetTotalStarsCount()) + "/" +
                    std::to_string(kStarsForHardMode) + "<q=Star>");
  // Read once, before the tutorial may be marked as over further down. When the cut-scene starts
  // in this same opening, these buttons therefore stay hidden until OnCutsceneComplete shows them.
  const bool over = Tutorial::IsOver();
  SetShown(_dailyQuestButton.Get(), over);
  SetShown(_cinemaButton.Get(), over);
  SetShown(_chestButton.Get(), over);
  SetShown(_leaderboardButton.Get(), over && SignedIn());
  SelectCharacterInGui();

  // Cleared at each opening, or a later one without parameters would play the previous unlock
  // again.
  _unlockLevel = false;
  _levelIndex = -1;
  if (param) {
    // Only the end-of-level popup passes a set, always with both keys; a set without
    // them would throw, so it is logged and read as none.
    if (param->ContainsKey("LevelIndex") && param->ContainsKey("UnlockLevel")) {
      _levelIndex = param->Get<int>("LevelIndex");
      _unlockLevel = param->Get<bool>("UnlockLevel");
      if (Levels* levels = _levels.Get()) levels->InitLevel(_levelIndex);
    } else {
      engine::Log::Error("[MainPage] Opened with a parameter set without \"LevelIndex\" and \"UnlockLevel\"");
    }
  }

  // The cut-scene needs an unfinished tutorial and level 2 unlocked; any other opening just
  // enables the coin button and leaves.
  if (over || LevelsController::GetLastUnlockLevel() < 2) {
    if (CoinsIndicator* coins = _coinsIndicator.Get()) coins->EnableButton(true);
    return;
  }
  // The tutorial's first level has just been won: the cut-scene to the hard mode.
  if (_levelIndex < 0) _levelIndex = LevelsController::GetLastUnlockLevel() - 1;
  // Marking the tutorial as over at once means the next opening takes the early return above, so
  // the cut-scene is set up one time. The level index is settled by now: without a parameter and
  // with level 2 the last unlocked, it is 1.
  Tutorial::SetIsOver(true);
  Tutorial::IsCutscene = true;
  _needShowCutscene = true;
  Tutorial::AssignCameraRaycastLayer();
  MilestoneTracker::TutorialPassed();
}

void MainPage::OnOpenComplete() {
  engine::AudioSource* source = MusicManager::GetMusicAudioSource();
  auto main = MusicManager::MainTrack();
  // The track is started only if the source holds a different clip, so coming back to the page
  // does not restart music already loaded there.
  if (main && (!source || source->clip() != main)) MusicManager::PlayMusic(main, true);
  // From here on an unlocked character may be shown at once instead of waiting for the next
  // opening.
  _opened = true;

  if (_needShowCutscene) {
    _needShowCutscene = false;
    ShowBlackHole();
    return;
  }
  // _levelIndex is the 1-based level just played, so adding 1 names the one to unlock: after level
  // 3, level 4 must exist. If it cannot be played yet, its node is unlocked with the video lock.
  // Otherwise the nodes are simply refreshed.
  if (_levelIndex != -1 && _unlockLevel && LevelLoader::CheckExistLevel(Zones::Hell, _levelIndex + 1))
    PlayNextLevelAnimation(!LevelsController::GetCanPlay(_levelIndex + 1));
  else if (Levels* levels = _levels.Get())
    levels->InitLevels();

  // Held back when a level has just been unlocked, so the hand does not compete with that
  // animation. Returning here leaves _needShowCharacter set, and the unlocked character is shown
  // at a later opening.
  if (Tutorial::IsOver() && !Tutorial::IsUpgradeOver() && !_unlockLevel &&
      RevivalsController::CurrentRevivalCount() > 1 && CharactersManager::IsInitialized() &&
      CharactersManager::GetLevel(CharactersManager::Current()) == 1) {
    StartUpgradeTutorial();
    return;
  }
  if (_needShowCharacter) {
    ShowCharacterUnlock();
    _needShowCharacter = false;
  }
  if (!Tutorial::IsOver()) return;
  // At most one prompt per opening: the leaderboard introduction returns before the push windows
  // get their turn.
  if (!Tutorial::IsLeaderboardShown() && _unlockLevel && SignedIn()) {
    ShowLeaderboardTutorial();
    return;
  }
  PushWindowsManager::Show(PushWindowsManager::PopupType::RateUs);
  PushWindowsManager::OnCanShow();
}

void MainPage::OnCloseStart() {
  // An unlock that arrives while the page is closing or closed is remembered for the next opening.
  _opened = false;
}

// --- the next level ------------------------------------------------------------------

void MainPage::PlayNextLevelAnimation(bool isVideoLock) {
  const int next = _levelIndex;  // the 1-based level just played is the next node's index
  // Keeps input off the page until the sequence completes, since a tap could otherwise change the
  // selection or open something during the scroll.
  _blocker = Tarnwick::UI::ShowBlocker(Tarnwick::UI::LayerManager::Page());
  engine::Handle<MainPage> self(this);
  if (_nextLevel.IsActive()) _nextLevel.Kill();
  _nextLevel = engine::Tweens::Sequence();
  _nextLevel.Append(ScrollTo(GetScrollPosition(next), kNextLevelScrollTime));
  // Selection waits until the scroll has arrived and comes before the unlock animation. The nodes
  // are fetched at that moment and the index is checked against them, so a shorter list selects
  // nothing.
  _nextLevel.AppendCallback([next] {
    std::vector<Level*> nodes = Levels::Data();
    if (next >= 0 && next < static_cast<int>(nodes.size()))
      Levels::SetSelectLevel(nodes[static_cast<size_t>(next)]);
  });
  _nextLevel.Append(Levels::AnimatedUnlockVideoLevel(next, isVideoLock));
  // The nodes are refreshed only now; doing it earlier could show the final state before the
  // animation has played.
  _nextLevel.OnComplete([self] {
    MainPage* p = self.Get();
    if (!p) return;
    Tarnwick::UI::HideBlocker(std::exchange(p->_blocker, {}));
    if (Levels* levels = p->_levels.Get()) levels->InitLevels();
  });
}

// --- the guided moments --------------------------------------------------------------

void MainPage::StartButtonTutorial(Tarnwick::UI::Button* button, std::string message,
                                   engine::Vector3 handOffset) {
  // Leaves before the camera's raycast layer is assigned: without a button there would be no click
  // to release it.
  if (!button) return;
  Tutorial::AssignCameraRaycastLayer();
  Tutorial::AssignLayer(button->gameObject());
  engine::Handle<Tarnwick::UI::Button> target(button);
  auto param = MakeViewParam(Monolog::MessageKey, std::move(message));
  // The hand appears only once the message is closed, so it does not point at a button the message
  // may cover.
  param->Closed.Add([target, handOffset] {
    if (Tarnwick::UI::Button* b = target.Get()) Tutorial::ShowHand(b->transform(), handOffset);
  });
  Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
  // Undoes the setup on the first click, next to the button's regular Click handler. The camera
  // layer and the hand are released even if the button is gone by then.
  button->ClickOnce.Add([target] {
    if (Tarnwick::UI::Button* b = target.Get()) Tutorial::ReleaseLayer(b->gameObject());
    Tutorial::ReleaseCameraRaycastLayer();
    Tutorial::HideHand();
  });
}

void MainPage::StartUpgradeTutorial() {
  StartButtonTutorial(_upgradeButton.Get(), Texts::Messages::UpgradeTutorialIntro(), kUpgradeHandOffset);
}

void MainPage::ShowLeaderboardTutorial() {
  StartButtonTutorial(_leaderboardButton.Get(), Texts::Messages::LeaderboardIntro(), kLeaderboardHandOffset);
}

void MainPage::ShowBlackHole() {
  engine::Handle<MainPage> self(this);
  if (_cutscene.IsActive()) _cutscene.Kill();
  _cutscene = engine::Tweens::Sequence();
  const int count = static_cast<int>(_levelsTransform.size());
  // The first and last nodes get no punch, and with fewer than three nodes the loop does not run.
  for (int i = 1; i <= count - 2; ++i) {
    engine::Transform* t = _levelsTransform[static_cast<size_t>(i)];
    if (!t) continue;
    // Times each punch for when the scroll passes the node, taking a scroll from position 1 to 0:
    // a node at 0.25 punches at 0.75 * 3 = 2.25 s.
    _cutscene.Insert((1 - GetScrollPosition(i)) * kBlackHoleScroll,
                     engine::TransformTweens::DOPunchScale(t, {0.2f, 0.2f, 0}, kPunchTime, 1, 1));
  }
  // The easing has to be linear, because the punch times assume a constant speed.
  _cutscene.Insert(0, ScrollTo(GetScrollPosition(count - 1), kBlackHoleScroll).SetEase(engine::Ease::Linear));
  _cutscene.AppendInterval(kBlackHolePause);
  _cutscene.OnComplete([self] {
    MainPage* p = self.Get();
    if (!p) return;
    if (Tarnwick::UI::Button* hard = p->_hardModeButton.Get()) {
      Tutorial::ShowHand(hard->transform(), kHardModeHandOffset);
      Tutorial::AssignLayer(hard->gameObject());
    }
    p->_needShowHardModeTutorial = true;
    // Stops the player from dragging the map away while the hand points at the button;
    // OnCutsceneComplete turns it on again.
    if (LevelSelectScroll* scroll = p->_scroll.Get()) scroll->Interactively = false;
    Analytics::SetTutorialStep(kCutsceneStep);
  });
}

void MainPage::PlayBackToLevel() {
  engine::Handle<MainPage> self(this);
  if (_cutscene.IsActive()) _cutscene.Kill();
  _cutscene = engine::Tweens::Sequence();
  // The 1-based level just won doubles as the index of the next node, so no adjustment is needed.
  _cutscene.Append(ScrollTo(GetScrollPosition(_levelIndex), kBackToLevelScroll));
  // The unlock runs as a sequence of its own. This one does not wait for it to finish but only for
  // the fixed pause that follows.
  _cutscene.AppendCallback([self] {
    if (MainPage* p = self.Get()) p->PlayNextLevelAnimation(false);
  });
  _cutscene.AppendInterval(kBackToLevelPause);
  _cutscene.OnComplete([self] {
    if (MainPage* p = self.Get()) p->OnCutsceneComplete();
  });
}

// Ends the cut-scene and returns what OnOpenStart and ShowBlackHole withheld: scrolling, the
// camera's raycast layer, the coin button and the hidden header buttons.
void MainPage::OnCutsceneComplete() {
  Analytics::SetTutorialStep(kCutsceneOverStep);
  Tutorial::IsCutscene = false;
  // OnOpenComplete returned early for the cut-scene, so a character unlocked before the page
  // opened is still waiting here.
  if (_needShowCharacter) {
    ShowCharacterUnlock();
    _needShowCharacter = false;
  }
  if (LevelSelectScroll* scroll = _scroll.Get()) scroll->Interactively = true;
  Tutorial::ReleaseCameraRaycastLayer();
  if (CoinsIndicator* coins = _coinsIndicator.Get()) coins->EnableButton(true);
  SelectCharacterInGui();
  for (Tarnwick::UI::Button* b : {_dailyQuestButton.Get(), _cinemaButton.Get(), _chestButton.Get()})
    if (b) b->Show();
  // The same sign-in condition as in OnOpenStart, so the leaderboard button stays hidden for a
  // player who is not signed in.
  if (SignedIn())
    if (Tarnwick::UI::Button* b = _leaderboardButton.Get()) b->Show();
  SetDailyBonusVisibility();
}

// --- buttons -------------------------------------------------------------------------

void MainPage::OnHardModeClick() {
  // During the cut-scene the click opens the comic instead of the hard mode. The flag is cleared
  // first, so the next click takes the ordinary path.
  if (_needShowHardModeTutorial) {
    _needShowHardModeTutorial = false;
    Tutorial::HideHand();
    if (Tarnwick::UI::Button* hard = _hardModeButton.Get()) Tutorial::ReleaseLayer(hard->gameObject());
    engine::Handle<MainPage> self(this);
    auto param = MakeViewParam("Data", GamePlusComicsData);
    // The explicit std::function gives the value that type instead of the lambda's own unnamed
    // one. Closing the window is what continues the cut-scene.
    param->Add("CloseAction", std::function<void()>([self] {
                 if (MainPage* p = self.Get()) p->PlayBackToLevel();
               }));
    if (!Subscription::Enabled) param->Add("NeedSubscription", true);
    // Without the comic the way back to the level must still run.
    if (!ViewsByName::OpenPopup("InfoWindow", param)) PlayBackToLevel();
    return;
  }
  // Too few stars brings up a message instead of the mode, unless GamePlusController waives the
  // check.
  if (LevelsController::GetTotalStarsCount() < kStarsForHardMode && !GamePlusController::IsWithoutCheck) {
    auto param = MakeViewParam(Monolog::HeaderKey, Texts::Messages::Oops());
    param->Add(Monolog::MessageKey, Texts::Messages::CollectStars());
    Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
    return;
  }
  // The mode is switched on before its page is opened, so the page already finds it active.
  GamePlusController::SetIsActive(true);
  ViewsByName::OpenPage("GamePlusPage", MakeViewParam("InitPosition", true));
}

void MainPage::OnDailyBonusClick() {
  if (OnIPhone() && !DailyController::CanShowDaily()) {
    ViewsByName::OpenPopup("SubscriptionPopup");
    return;
  }
  ViewsByName::OpenPopup("DailyBonusPopup");
  MilestoneTracker::DailyBonusClicked();
}

void MainPage::OnLeaderboardClick() {
  Leaderboard::LeaderboardManager::OpenLeaderboard(
      Leaderboard::LeaderboardManager::ScoreLeaderboard(),
      MakeViewParam(Leaderboard::LeaderboardManager::kBlueSkinKey, true));
}

void MainPage::BackPressed() {
  // Leaves the back key alone while something lies above the page layer or back handling is
  // locked.
  if (!Tarnwick::UI::BackManager::PageLayerActive() || Tarnwick::UI::BackManager::IsLocked) return;
  auto param = MakeViewParam(Dialog::MessageKey, Texts::Messages::WantToQuit());
  param->Add(Dialog::PositiveKey, Dialog::Action([] { engine::Application::Quit(); }));
  param->Add(Dialog::PositiveButtonColor, ButtonsColors::Red);
  param->Add(Dialog::NegativeButtonColor, ButtonsColors::Green);
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

// --- selection and characters --------------------------------------------------------

void MainPage::SetPlayButtonText(bool animated) {
  MainPage* page = _instance.Get();
  if (!page) return;
  // The map scrolls only for an animated call made while the current character is unavailable. A
  // scroll still running is killed first, or two tweens would set the same position.
  if (animated && CharactersManager::IsInitialized() && !CharactersManager::IsCurrentAvailable()) {
    if (page->_selectionScroll.IsActive()) page->_selectionScroll.Kill();
    page->_selectionScroll =
        page->ScrollTo(page->GetScrollPosition(PlayButton::SelectedLevel() - 1), kSelectionScrollTime);
  }
  if (PlayButton* play = page->_playButton.Get()) play->InitPlayButtonText();
}

void MainPage::OnCharacterUnlocked(CharacterType, bool isAvailable) {
  if (!isAvailable) return;
  if (!_opened) {
    _needShowCharacter = true;
    return;
  }
  // With nothing above the page the unlock can be seen, so it is shown right away.
  if (Tarnwick::UI::BackManager::PageLayerActive()) {
    ShowCharacterUnlock();
    return;
  }
  // At the next popup's close: shown if nothing is left open by then, dropped either way.
  Tarnwick::UI::BasePopup::CloseComplete.Remove(_popupCloseSub);
  // The earlier subscription was removed just above, so several unlocks behind one popup still
  // lead to a single showing.
  engine::Handle<MainPage> self(this);
  _popupCloseSub = Tarnwick::UI::BasePopup::CloseComplete.Add([self](Tarnwick::UI::BasePopup*) {
    MainPage* p = self.Get();
    if (!p) return;
    Tarnwick::UI::BasePopup::CloseComplete.Remove(p->_popupCloseSub);
    if (Tarnwick::UI::BackManager::PageLayerActive()) p->ShowCharacterUnlock();
  });
}
