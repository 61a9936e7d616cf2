#pragma once
// The row of hearts on the level page: the run's permanent lives first, then the
// character's restorable ones. Rebuilt on every lives reset; one heart less on each spend
// and one more on each life that comes back.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "meta/LivesIndicator.h"
#include "ui/core/Element.h"

class CharacterLives;

// What the row reads of a character's lives object. Defaults read the lives object the
// level uses today.
struct GameLivesLinks {
  std::function<int(CharacterLives&)> permanentLives;
  std::function<int(CharacterLives&)> currentConsumableLives;
  // Permanent lives already spent in this run.
  std::function<int()> usedLives;
};

class GameLivesView : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "GameLivesView"; }
  engine::Handle<engine::GameObject> _container;
  engine::Vector2 _size{6, 1};  // the row is fitted into _size.x
  static constexpr float LivesStepPosition = 1.5f;
  std::vector<engine::Handle<LivesIndicator>> Lives;

  static GameLivesLinks& Links();
  static GameLivesView* Instance() { return _instance.Get(); }
  // The last heart, which the page shakes before a life is spent; none with an empty row.
  static LivesIndicator* CurrentLive();

  void ResetLives(CharacterLives* lives);
  void AddLive(LivesStatus status);
  void AddLive();
  void Remove();
  void UpdateSize();

  void Awake() override;
  void OnEnable() override;
  // Shows the row exactly when the run has lives to show (not in the tutorial or the hard mode).
  void RefreshShown();
  void OnDestroy() override;

 private:
  static engine::Handle<GameLivesView> _instance;
  engine::Subscription resetSub_, removeSub_, addSub_;
};
