#pragma once
// The page that hosts one level run: opened with the level number, it covers the screen
// while the level scene loads, shows the run's counters and decides where every death
// and the finish lead.
#include <functional>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "gameplay/run/ProgressBar.h"
#include "screens/GameHud.h"
#include "screens/views/Page.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/views/Type.h"

// Where a death leads, the first rule that holds deciding.
enum class DeathRoute {
  HardModeGameOver,  // the hard mode with a restart left
  HardModeFinish,    // the hard mode without one
  RestartTutorial,   // the tutorial: back to the last checkpoint or the start, free
  RestartFromStart,  // no checkpoint yet: back to the start, free
  SpendLife,         // shake the last heart, restart at the checkpoint, one life less
  PaidRevival,       // offer a revival for coins
  EndOfLevel,        // the run is over
};
const char* ToString(DeathRoute route);

struct DeathFacts {
  bool hardMode = false;
  bool canRestartHardMode = false;
  bool tutorialOver = true;
  bool hasCheckpoint = false;
  bool canUseLives = false;
  bool canRevival = false;
};

class GamePage final : public Tarnwick::UI::Page {
 public:
  const char* TypeName() const override { return "GamePage"; }
  static constexpr const char* kLevelIndexKey = "LevelIndex";
  static constexpr float kIndicatorZ = -21;

  engine::Handle<Tarnwick::UI::Button> _startButton;
  engine::Handle<Tarnwick::UI::Text> _attemptsText;
  engine::Handle<Tarnwick::UI::Button> _pauseButton;
  engine::Handle<ProgressBar> _progressBar;
  engine::Handle<GameCoinsIndicator> _coinsIndicator;
  engine::Handle<engine::GameObject> _starsView;
  // The level to load, 1 to 10; an opening without "LevelIndex" keeps the last one.
  int _currentLevel = 1;
  static engine::Handle<GamePage> _instance;

  static engine::Handle<engine::GameObject> ProgressBarObject;
  static engine::Handle<engine::GameObject> StartButtonObject;
  // Hides (true) or shows (false) the progress bar and the start button.
  static void ChangeCharacterPopupEnable(bool isEnable);
  // Gives the coin counter and everything under it the engine layer.
  static void SetCoinsIndicatorLayer(int layer);

  static DeathRoute RouteDeath(const DeathFacts& facts);
  static DeathFacts CurrentDeathFacts();
  // Opens a popup of the popup table by its type name through the popup stack, so a
  // view's real class takes its stand-in's place unchanged; one not built yet is logged once.
  static void OpenRunPopup(const std::string& typeName);
  static std::set<std::string>& LoggedMissingPopups();

  void OnPlayerDeath();
  void OnGameFinished();
  void OnPausePressed();
  void RefreshAttempts();
  // A death route that restarts the level is under way until the restart comes.
  bool RestartPending() const { return _restartPending; }

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) override;
  void OnCloseComplete() override;
  void PlayAnimationOpen(Tarnwick::UI::View* previousView) override;
  void BackPressed() override;

 private:
  void RestartBehindTransition(bool fromCheckpoint, std::function<void()> afterRestart);
  bool _restartPending = false;
  engine::Subscription _loadedSub, _startedSub, _deathSub, _finishSub, _restartSub, _levelLoadedSub;
};
