/*
 * Drives one level from load to close through static state and events that other objects listen
 * to. Awake has to come before Init, as it finds the start and finish points used for placing the
 * runner and measuring progress. Init prepares the run and StartGame begins it; after a death or a
 * finish, RestartLevel sets it up again and StartGame has to follow. Two flags gate the calls:
 * IsInitialized holds from Init until the level is closed or disabled, and _isGameStarted from
 * StartGame until death, finish, restart or close.
 */
#include "gameplay/run/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/camera/CameraMovement.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/music/EventsSystem.h"
#include "gameplay/music/MusicEvents.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/objects/Finish.h"
#include "gameplay/objects/FlyingStarsController.h"
#include "gameplay/objects/GoldStar.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/Skull.h"
#include "gameplay/run/StarOrder.h"
#include "gameplay/run/Transition.h"
#include "gameplay/run/Tutorial.h"
#include "meta/shop/RateUs.h"
#include "platform/social/ScreenshotManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/core/Recycler.h"

using engine::Vector3;

engine::Event<> LevelManager::OnLoaded{"LevelManager.OnLoaded"};
engine::Event<> LevelManager::GameStarted{"LevelManager.GameStarted"};
engine::Event<bool> LevelManager::Paused{"LevelManager.Paused"};
engine::Event<> LevelManager::PlayerDeath{"LevelManager.PlayerDeath"};
// The flag is true when the run goes on from a stored checkpoint and false when it begins again at
// the level's start.
engine::Event<bool> LevelManager::Restart{"LevelManager.Restart"};
engine::Event<> LevelManager::GameFinished{"LevelManager.GameFinished"};
engine::Event<> LevelManager::CloseStart{"LevelManager.CloseStart"};

engine::Handle<LevelManager> LevelManager::Instance;
engine::Handle<engine::Camera> LevelManager::Camera;
engine::Handle<::CameraMovement> LevelManager::CameraMovement;
bool LevelManager::IsInitialized = false;
bool LevelManager::_isGameStarted = false;
int LevelManager::_currentLevelIndex = 0;
engine::Handle<PlayerController> LevelManager::Player;
engine::Handle<engine::Transform> LevelManager::PlayerTransform;
::TemporarySaver* LevelManager::TemporarySaver = nullptr;
// Keyed by level index and not cleared by a restart or a close, so the counts add up over several
// visits to a level.
std::map<int, LevelSessionData> LevelManager::CurrentSessionData;
std::vector<engine::Handle<Skull>> LevelManager::Skulls;
std::vector<engine::Handle<GoldStar>> LevelManager::_stars;
std::vector<bool> LevelManager::StarsData{false, false, false};
engine::Handle<FlyingStarsController> LevelManager::_starsContainer;
Vector3 LevelManager::_startPoint{};
Vector3 LevelManager::_endPoint{};

namespace {
// Being a named function, it can be given to Remove in OnDestroy as the same handler that Awake
// added.
void OnFinishAppear() {
  LevelManager::OnGameFinished();
}

// Searches depth first, an object before its children, and returns the first match, or null when
// the tree has none.
engine::GameObject* FindTagged(engine::Transform* t, const char* tag) {
  if (t->gameObject()->CompareTag(tag)) return t->gameObject();
  for (engine::Transform* child : t->children())
    if (engine::GameObject* found = FindTagged(child, tag)) return found;
  return nullptr;
}

// The level's own objects first: while the template is still being woken its objects
// may not be found by a scene-wide search yet.
Vector3 TaggedPosition(engine::Transform* levelRoot, const char* tag) {
  engine::GameObject* go = FindTagged(levelRoot, tag);
  if (!go) go = engine::GameObject::FindWithTag(tag);
  if (!go) {
    engine::Log::Error(engine::Str("[LevelManager] The level has no object tagged \"", tag, "\""));
    // The origin stands in for a missing object. If both tags are missing, the two points are
    // equal and Progress stays 0.
    return {};
  }
  return go->transform()->position();
}

float RunnerX() {
  engine::Transform* t = LevelManager::PlayerTransform.Get();
  // Without a runner the start point is used, which makes the progress 0.
  return t ? t->position().x : LevelManager::StartPoint().x;
}

// The game page's characters button, through the hook the screens fill.
void ChangeCharacterPopupEnable(bool enable) {
  // Does nothing while no screen has filled the hook.
  if (auto& hook = GameplayHooks::Get().ChangeCharacterPopupEnable) hook(enable);
}

}  // namespace

void RegisterLevelManager() {
  engine::ComponentRegistry::Register<LevelManager>("LevelManager", [](engine::FieldTable<LevelManager>& t) {
    t.Field("soundTrack", &LevelManager::soundTrack)
        .Field("musicEvents", &LevelManager::musicEvents)
        .Field("eventSystem", &LevelManager::eventSystem)
        .Field("backgroundCameraColor", &LevelManager::backgroundCameraColor)
        .Field("StartColor", &LevelManager::StartColor)
        .Field("EndColor", &LevelManager::EndColor);
  });
}

float InverseLerp01(float a, float b, float v) {
  // Equal ends would divide by zero. Otherwise a = 10, b = 210 and v = 60 give 50 / 200 = 0.25,
  // and values beyond the ends are held at 0 or 1. Ends in falling order work too, as both
  // differences change sign.
  if (a == b) return 0.0f;
  return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

int RoundHalfEven(float v) {
  // In the default rounding mode a half goes to the even neighbour: 62.5 becomes 62 and 63.5
  // becomes 64.
  return static_cast<int>(std::nearbyint(v));
}

float LevelManager::Progress() {
  return std::clamp(InverseLerp01(_startPoint.x, _endPoint.x, RunnerX()) * 100.0f, 0.0f, 100.0f);
}

int LevelManager::Attempts() {
  // Asks for the saver itself rather than using the static pointer, which is null until Init,
  // PreDeath or RestartLevel sets it.
  return ::TemporarySaver::Instance().GetAttempts(_currentLevelIndex);
}

// --- component lifecycle ---------------------------------------------------------

void LevelManager::Awake() {
  Instance = this;
  // The list is static, so stars of an earlier level would otherwise stay in it and be numbered
  // along with this level's in Init.
  _stars.clear();
  Finish::Appear.Add(&OnFinishAppear);
  _startPoint = TaggedPosition(transform(), "PlayerStart");
  _endPoint = TaggedPosition(transform(), "Finish");
  if (!MusicManager::IsInit) InstantiateMusicManager();
  // The level's music events only fire while the runner runs.
  EventsSystem::IsGame = [] { return PlayerController::IsGame; };
}

void LevelManager::OnEnable() {
  // Only the first activation: a level coming back from a disable keeps its music.
  if (_enabledOnce) return;
  _enabledOnce = true;
  MusicManager::StopMusic();
}

void LevelManager::OnDisable() {
  // A disabled level ignores StartGame, SetPause and the finish until Init runs again.
  IsInitialized = false;
}

void LevelManager::OnDestroy() {
  Finish::Appear.Remove(&OnFinishAppear);
  // Another level's Awake may have taken over Instance before this one is destroyed; that newer
  // handle must be kept.
  if (Instance == this) Instance.Reset();
}

void LevelManager::InstantiateMusicManager() {
  auto prefab = engine::Resources::Load<engine::Prefab>("General/MusicManager");
  if (!prefab) {
    engine::Log::Error("[LevelManager] The template General/MusicManager is missing");
    return;
  }
  engine::Instantiate(*prefab, Vector3{0, 0, 0});
}

// --- the run ---------------------------------------------------------------------

void LevelManager::SetDefaultTemporaryData() {
  // The static TemporarySaver pointer must be set before this call; Init and RestartLevel both see
  // to it.
  TemporarySaver->ResetData();
  TemporarySaver->LevelIndex = _currentLevelIndex;
  TemporarySaver->CollectedStars = {false, false, false};
}

void LevelManager::Init(PlayerController* player, int levelIndex) {
  _currentLevelIndex = levelIndex;
  // Starts counts loads of the level, while Attempts counts calls of StartGame: one load followed
  // by three runs adds 1 and 3. The entry is created on the first visit.
  CurrentSessionData[levelIndex].Starts += 1;

  TemporarySaver = &::TemporarySaver::Instance();
  SetDefaultTemporaryData();
  // StarsData holds the stars stored from earlier runs; those of the present run are kept apart in
  // TemporarySaver->CollectedStars.
  StarsData = LevelsController::GetStars(levelIndex);

  Player = player;
  PlayerTransform = player ? player->transform() : nullptr;
  // The runner is placed before Player->Init and OnLoaded, so both find it at the start point.
  if (PlayerTransform) PlayerTransform->SetPosition(_startPoint);

  if (engine::Camera* cam = Camera.Get(); cam && Instance)
    cam->backgroundColor = Instance->backgroundCameraColor;

  IsInitialized = true;
  _isGameStarted = false;

  if (Player) Player->Init();
  MusicManager::ChangeTimeMusic(0, Instance ? Instance->soundTrack : nullptr);
  _starsContainer = Tarnwick::UI::Recycler::Get<FlyingStarsController>();
  ChangeCharacterPopupEnable(false);

  // Stars are numbered only after this event, so a listener must not rely on their indices yet.
  OnLoaded.Raise();

  // Indices follow the stars' order along x and not the order in which they were added, so they
  // stay the same however the level is woken. A star that no longer exists is sorted as x 0 and
  // takes up a number without being given it.
  StableOrderByX(_stars,
                 [](const engine::Handle<GoldStar>& s) { return s ? s->transform()->position().x : 0.0f; });
  for (size_t i = 0; i < _stars.size(); ++i)
    if (GoldStar* s = _stars[i].Get()) s->SetIndex(static_cast<int>(i));

  AnalyticsEvents::LevelLoaded(levelIndex);
  if (!Tutorial::IsOver()) Analytics::SetTutorialStep(2);
}

void LevelManager::StartGame() {
  if (!IsInitialized) return;
  // Set before the runner starts and GameStarted is raised, so a listener that pauses at once is
  // not ignored by SetPause.
  _isGameStarted = true;
  MusicManager::PlayMusic(Instance ? Instance->soundTrack : nullptr, false);
  RateUs::AttemptsIncrement();
  if (Player) Player->StartGame();
  GameStarted.Raise();
  CurrentSessionData[_currentLevelIndex].Attempts += 1;
}

void LevelManager::SetPause(bool isPause) {
  // A pause before the start, after a death or after the finish is ignored, which keeps music and
  // runner from being paused outside a run.
  if (!IsInitialized || !_isGameStarted) return;
  MusicManager::PauseMusic(isPause);
  if (Player) Player->SetPause(isPause);
  Paused.Raise(isPause);
}

// Only prepares the death screenshot with its percentage, attempts and stars; the run's flags, the
// skull and the PlayerDeath event are left to PlayerDead.
void LevelManager::PreDeath() {
  if (!TemporarySaver) TemporarySaver = &::TemporarySaver::Instance();
  const int percent = RoundHalfEven(Progress());
  TemporarySaver->ClearScreenshot();
  const int stars = static_cast<int>(
      std::count(TemporarySaver->CollectedStars.begin(), TemporarySaver->CollectedStars.end(), true));
  TemporarySaver->Screenshot =
      ScreenshotManager::MakeScreenshot(percent, Attempts(), stars, _currentLevelIndex);
}

void LevelManager::SetStarTrailActive(bool active) {
  if (FlyingStarsController* trail = _starsContainer.Get()) trail->gameObject()->SetActive(active);
}

void LevelManager::PlayerDead() {
  // Cleared first, so that a finish reported or a pause asked for after the death has no effect.
  _isGameStarted = false;
  const float percent = Progress();

  if (Skull* skull = Tarnwick::UI::Recycler::Get<Skull>()) {
    // The skull becomes a child of the level and is then moved to the place of death. It is
    // remembered in Skulls, so it stays through checkpoint restarts until ClearSkulls takes it
    // back.
    if (Instance) skull->transform()->SetParent(Instance->transform(), true);
    if (PlayerTransform) skull->transform()->SetPosition(PlayerTransform->position());
    Skulls.push_back(skull);
  }
  SetStarTrailActive(false);

  if (GamePlusController::IsActive()) {
    AnalyticsEvents::GamePlusDead(_currentLevelIndex, percent);
  } else {
    const Vector3 p = PlayerTransform ? PlayerTransform->position() : Vector3{};
    // Always '.' as the decimal mark, whatever the locale.
    char position[96];
    std::snprintf(position, sizeof position, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    AnalyticsEvents::PlayerDeath(_currentLevelIndex, percent, position);
  }
  PlayerDeath.Raise();
}

void LevelManager::ClearSkulls() {
  // A skull already back in the pool is skipped, as releasing it again would return it twice; a
  // handle whose skull is gone gives null.
  for (auto& h : Skulls)
    if (Skull* s = h.Get(); s && !s->InPool()) Tarnwick::UI::Recycler::Release(s);
  Skulls.clear();
}

// Puts the runner back and resets the run, but does not start it. Asking for a checkpoint when
// none is stored gives a full restart from the beginning.
void LevelManager::RestartLevel(bool fromCheckpoint) {
  if (!TemporarySaver) TemporarySaver = &::TemporarySaver::Instance();
  TemporarySaver->UseCheckpoint = fromCheckpoint;
  // OnGameFinished sets the bar to 100, so replaying a finished level adds no attempt. The value
  // is rounded first: 99.4 still counts as an attempt, 99.6 does not.
  if (Tutorial::IsOver() && RoundHalfEven(ProgressBar::Progress) < 100)
    TemporarySaver->IncreaseAttempt(_currentLevelIndex);

  // A run is never "under way" right after a restart: the next StartGame begins it.
  // Without this a pause chosen before that start would store a speed of 0, and the
  // resumed runner would count as stopped by a wall.
  _isGameStarted = false;

  const bool checkpoint = TemporarySaver->UseCheckpoint && TemporarySaver->HasCheckpoint();
  if (checkpoint) {
    if (PlayerTransform) PlayerTransform->SetPosition(TemporarySaver->CheckpointPosition);
    const float speed = Player ? Player->OriginalSpeed : 12.0f;
    // The runner's speed is constant, so distance over speed is the time into the track: a
    // checkpoint 240 units from the start at speed 12 resumes the music at 20 seconds.
    // OriginalSpeed is used because Speed could differ at this moment.
    MusicManager::ChangeTimeMusic((RunnerX() - _startPoint.x) / speed,
                                  Instance ? Instance->soundTrack : nullptr);
  } else {
    ClearSkulls();
    SetDefaultTemporaryData();
    // Read again because the run just ended may have added stars to the stored ones.
    StarsData = LevelsController::GetStars(_currentLevelIndex);
    if (PlayerTransform) PlayerTransform->SetPosition({_startPoint.x, _startPoint.y, 0});
    MusicManager::ChangeTimeMusic(0);
  }

  if (PlayerController* p = Player.Get()) {
    if (engine::GameObject* fx = p->DeathFX.Get()) fx->SetActive(false);
    if (PlayerTransform && PlayerTransform->childCount() > 0)
      PlayerTransform->GetChild(0)->gameObject()->SetActive(true);
  }
  SetStarTrailActive(true);
  if (Player) Player->OnRestart();

  // Raised last, so listeners such as Checkpoint find the runner already moved and reset. It
  // passes what was really done: a request for a checkpoint with none stored is reported as false.
  Restart.Raise(checkpoint);
}

void LevelManager::Replay() {
  Transition* transition = Tarnwick::UI::Recycler::Get<Transition>();
  // Captures nothing and works on static state only, so the transition can run it later without
  // depending on this call's locals.
  auto onAppear = [] {
    RestartLevel(false);
    if (TemporarySaver) TemporarySaver->SetCoins(0);
    if (Tutorial::IsOver()) {
      if (::CameraMovement* follow = CameraMovement.Get()) {
        // The follow script is switched off so that it does not pull the camera back from the
        // place set here. RestartLevel has already moved the runner, so the position is worked out
        // for the start: a result of x 20 puts the camera at 12.5.
        follow->SetEnabled(false);
        const Vector3 at = follow->CalculatePosition();
        follow->transform()->SetPosition({at.x - 7.5f, 0, at.z});
      }
      ChangeCharacterPopupEnable(true);
    }
  };
  if (!transition) {
    // No panel to hide the change behind: do it at once rather than not at all.
    onAppear();
    ShowChangeCharacterPopup();
    return;
  }
  transition->Play(onAppear, [] { ShowChangeCharacterPopup(); });
}

void LevelManager::ShowChangeCharacterPopup() {
  // During the tutorial no popup is offered. Without a hook to show it, the characters button that
  // Replay switched on is switched off again.
  if (!Tutorial::IsOver()) return;
  if (auto& show = GameplayHooks::Get().ShowChangeCharactersPopup)
    show();
  else
    ChangeCharacterPopupEnable(false);
}

void LevelManager::OnGameFinished() {
  // The finish trigger reports every step the runner stays in it; only the first report
  // of a run under way ends the run, so the end-of-level chain opens once.
  if (!IsInitialized || !_isGameStarted) return;
  // The trigger can be reached before the runner's x equals the finish point, so the bar is set to
  // the full value by hand. RestartLevel later reads it to tell a finished run from a failed one.
  ProgressBar::Progress = 100;
  _isGameStarted = false;
  if (Player) Player->FinishGame();
  GameFinished.Raise();
  // Set after GameFinished, so listeners of that event still see whether the level had been
  // completed earlier in the session.
  CurrentSessionData[_currentLevelIndex].IsCompleted = true;
  if (!Tutorial::IsOver()) Analytics::SetTutorialStep(8);
}

void LevelManager::CloseGame() {
  // A second call stops here, so the trail is not released twice and CloseStart is not raised
  // again.
  if (!IsInitialized) return;
  ClearSkulls();
  if (FlyingStarsController* trail = _starsContainer.Get()) Tarnwick::UI::Recycler::Release(trail);
  _starsContainer.Reset();
  IsInitialized = false;
  _isGameStarted = false;
  CloseStart.Raise();
  if (engine::SceneManager::GetSceneByName("LoaderLevel"))
    engine::SceneManager::UnloadSceneAsync("LoaderLevel");
}

// Raises CloseStart without looking at IsInitialized, so listeners also hear it when no run is
// prepared.
void LevelManager::OpenLevel(int index) {
  CloseStart.Raise();
  SceneLoader::Load(index, true, nullptr);
}

// Stars may be added in whatever order, since Init sorts them, but it must happen after Awake has
// emptied the list and before Init numbers them.
void LevelManager::AddStar(GoldStar* star) {
  _stars.emplace_back(star);
}
