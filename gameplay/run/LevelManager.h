#pragma once
// The hub of one level run: initialisation after loading, start, pause, death, restarts
// from the start or a checkpoint, replay, finish and leaving. Nearly all of its state is
// static so screens and level objects reach it without a reference; one component sits
// on the root of each loaded level template and supplies that level's settings.
#include <map>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "gameplay/run/LevelSessionData.h"
#include "gameplay/run/TemporarySaver.h"

class PlayerController;
class CameraMovement;
class MusicEvents;
class EventsSystem;
class GoldStar;
class Skull;
class FlyingStarsController;

class LevelManager : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "LevelManager"; }

  // --- per level, from the template ---
  engine::audio::AudioClipPtr soundTrack;
  engine::Handle<MusicEvents> musicEvents;
  engine::Handle<EventsSystem> eventSystem;
  engine::Color backgroundCameraColor{0, 0, 0, 1};
  engine::Color StartColor{1, 1, 1, 1};
  engine::Color EndColor{1, 1, 1, 1};

  // --- the run's events, in the order one run raises them ---
  static engine::Event<> OnLoaded;
  static engine::Event<> GameStarted;
  static engine::Event<bool> Paused;
  static engine::Event<> PlayerDeath;
  static engine::Event<bool> Restart;
  static engine::Event<> GameFinished;
  static engine::Event<> CloseStart;

  static engine::Handle<LevelManager> Instance;
  static engine::Handle<engine::Camera> Camera;
  static engine::Handle<::CameraMovement> CameraMovement;
  static bool IsInitialized;
  static bool _isGameStarted;
  static int _currentLevelIndex;
  static engine::Handle<PlayerController> Player;
  static engine::Handle<engine::Transform> PlayerTransform;
  static ::TemporarySaver* TemporarySaver;
  static std::map<int, LevelSessionData> CurrentSessionData;
  static std::vector<engine::Handle<Skull>> Skulls;
  static std::vector<engine::Handle<GoldStar>> _stars;
  static std::vector<bool> StarsData;
  static engine::Handle<FlyingStarsController> _starsContainer;

  static bool IsGameStarted() { return _isGameStarted; }
  static engine::Vector3 StartPoint() { return _startPoint; }
  static engine::Vector3 EndPoint() { return _endPoint; }
  // Share of the level's x span the runner has passed, 0..100.
  static float Progress();
  static int Attempts();
  static const std::vector<engine::Handle<GoldStar>>& Stars() { return _stars; }

  static void Init(PlayerController* player, int levelIndex);
  static void StartGame();
  static void SetPause(bool isPause);
  static void PreDeath();
  static void PlayerDead();
  static void RestartLevel(bool fromCheckpoint);
  static void Replay();
  static void OnGameFinished();
  static void CloseGame();
  static void OpenLevel(int index);
  static void AddStar(GoldStar* star);
  static void ShowChangeCharacterPopup();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void ClearSkulls();
  static void SetDefaultTemporaryData();
  static void InstantiateMusicManager();
  static void SetStarTrailActive(bool active);

  static engine::Vector3 _startPoint;
  static engine::Vector3 _endPoint;
  bool _enabledOnce = false;
};

// InverseLerp(a, b, v) limited to 0..1 (0 when a == b).
float InverseLerp01(float a, float b, float v);
// Round half to even, as the HUD and the screenshot show percentages.
int RoundHalfEven(float v);
