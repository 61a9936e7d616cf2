#pragma once
// Fills a view's background with coloured bars that drift from right to left: three new
// bars at the right edge every one or two seconds while there are not too many, each
// going back to the pool once it has left on the left side.
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "gameplay/effects/BackgroundElement.h"
#include "ui/core/Element.h"

class BackAnimationController : public Tarnwick::UI::Element {
 public:
  // The spawn interval: a whole number of seconds from MinTimerSpawn up to, but not
  // including, MaxTimerSpawn.
  static constexpr int MinTimerSpawn = 1;
  static constexpr int MaxTimerSpawn = 3;
  static constexpr int CountSpawnElements = 3;
  // Bars laid out at random places when the view is made.
  static constexpr int InitialElements = 9;

  engine::Vector2 _size;  // the area the bars cross, centred on the container
  engine::Handle<engine::Transform> _container;
  int _maxElementCount = 0;
  engine::Color _color = engine::Color::white();

  std::vector<engine::Handle<BackgroundElement>> BackgroundElements;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  const char* TypeName() const override { return "BackAnimationController"; }

  // One second of the global timer.
  void Tick();
  int CurrentTimerSpawn() const { return _currentTimerSpawn; }
  int CountTicks() const { return _countTicks; }

 private:
  void Spawn(bool atRightEdge);
  engine::Transform* Container();

  bool _created = false;
  int _currentTimerSpawn = 0;
  int _countTicks = 0;
  engine::Subscription _tick;
};
