#pragma once
// The level map's scrolling: LevelSelectScroll is the viewport the player drags up and
// down (it glides on after release, springs back at the ends and moves a background
// layer along), LevelSelectContainer the content with the height the scrolling works
// with, LevelButton a button that starts its level directly. Positions are local to the
// viewport, whose centre is y = 0; relative position 0 shows the content's top end, 1
// its bottom end.
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "ui/core/Button.h"
#include "ui/core/Control.h"
#include "ui/core/Element.h"

class LevelSelectContainer final : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "LevelSelectContainer"; }

  static constexpr float kNarrowScale = 0.85f;

  engine::Vector2 _size{0, 0};
  engine::Handle<engine::GameObject> _anchor;
  std::vector<engine::Handle<engine::Transform>> _levelsTransforms;

  const std::vector<engine::Handle<engine::Transform>>& LevelsTransforms() const { return _levelsTransforms; }
  float Height() const { return _size.y; }
  float TopBoundY() const;
  float BottomBoundY() const;
  // A screen narrower than the loading page's ratio: the content and its art shrink.
  void OnScreenResolutionChanged();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _resolutionSub;
};

class LevelSelectScroll final : public Tarnwick::UI::Core::Control {
 public:
  const char* TypeName() const override { return "LevelSelectScroll"; }

  static constexpr float kDragPixels = 20;
  static constexpr float kEaseRate = 5;
  static constexpr float kBackgroundFactor = -1.4f;

  // Raised once when a drag first passes _delta; its subscribers are then dropped.
  engine::Event<> Moved{"LevelSelectScroll.Moved"};

  engine::Vector2 _size{0, 0};
  engine::Handle<LevelSelectContainer> _container;
  engine::Handle<engine::Transform> _backgroundTransform;
  engine::Vector2 _startTouchPosition{0, 0};
  engine::Vector3 _downTouchPosition{0, 0, 0};
  engine::Vector3 _deltaTouchPosition{0, 0, 0};
  float _delta = 0;

  float ContainerRelativePosition() const;
  void SetContainerRelativePosition(float value);
  engine::Vector3 ContainerLocalPosition() const;
  // The bounded drag step: rubber band past an end, never an edge past the centre line.
  void SetContainerLocalPosition(engine::Vector3 movement);

  float TopBoundY() const { return _size.y * 0.5f; }
  float BottomBoundY() const { return -_size.y * 0.5f; }
  float MaxContainerY() const { return (ContainerHeight() - _size.y) * 0.5f; }
  float MinContainerY() const { return -(ContainerHeight() - _size.y) * 0.5f; }
  bool IsContainerLocked() const { return ContainerHeight() <= _size.y; }
  void KineticStop() { _deltaTouchPosition = {0, 0, 0}; }
  engine::BoxCollider* BoxCollider() { return Collider(); }

  // One frame of the scroll with a touch at `touch` (world units) when pressed; the
  // engine's Update feeds it, tests call it directly.
  void Step(bool pressed, engine::Vector2 touch, float deltaTime);
  void NormalizePosition(float deltaTime);

  void Start() override;
  void Update() override;
  void OnDown(const Tarnwick::UI::InputTouch& touch) override;

 private:
  float ContainerHeight() const;
  engine::Transform* ContainerTransform() const;
};

class LevelButton final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "LevelButton"; }

  int _levelIndex = 1;
  engine::Handle<Tarnwick::UI::Button> _button;

  void Awake() override;
};
