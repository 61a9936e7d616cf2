#pragma once
// A window onto a tall block of text (a TermsContainer) that the player drags up and down:
// a glide after release, a rubber band at both ends, and an optional automatic scroll that
// stops at the end and raises ScrollComplete. A block no taller than the window is locked.
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "screens/views/LoadingBlocker.h"
#include "ui/core/Control.h"
#include "ui/core/Mask.h"

class TextScroll final : public Tarnwick::UI::Core::Control {
 public:
  const char* TypeName() const override { return "TextScroll"; }

  // Set in the template: the window (centred on the control), the block it shows, the
  // automatic scroll's speed in world units per frame, and the masks above and below.
  engine::Vector2 _size{1, 1};
  engine::Handle<Tarnwick::UI::ListViewContainer> _container;
  float _velocity = 0;
  engine::Handle<Tarnwick::UI::Mask> _topMask;
  engine::Handle<Tarnwick::UI::Mask> _bottomMask;
  // Cleared for good by the player's first touch.
  bool AutoScroll = false;

  engine::Event<> ScrollComplete{"TextScroll.ScrollComplete"};

  float TopBoundY() const { return _size.y * 0.5f; }
  float BottomBoundY() const { return -_size.y * 0.5f; }
  Tarnwick::UI::ListViewContainer* Container() const { return _container.Get(); }

  // 0 puts the block's top at the window's top, 1 its bottom at the window's bottom;
  // values outside are clamped.
  float ContainerRelativePosition() const;
  void SetContainerRelativePosition(float t);
  engine::Vector3 ContainerLocalPosition() const;
  // Moves the block by d under the rubber-band rules (a displacement, not a position).
  void MoveContainer(engine::Vector3 d);
  bool IsContainerLocked() const;
  void KineticStop() { _deltaTouchPosition = {}; }
  engine::Vector3 Glide() const { return _deltaTouchPosition; }
  // The block's size: its drawn content, plus a screen's height above and below.
  void CalculateContainerSize();
  // Shows or hides everything the block draws and every collider it has.
  void ShowContent(bool isShow);

  void Awake() override;
  void Update() override;
  void OnDown(const Tarnwick::UI::InputTouch& touch) override;

 private:
  float Height() const;
  void AutoScrollStep();
  void SettleStep(float dt);

  bool _created = false;
  engine::Vector2 _startTouchPosition;
  engine::Vector3 _deltaTouchPosition;
};
