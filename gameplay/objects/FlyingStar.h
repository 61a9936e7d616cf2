#pragma once
// A taken star flying from where it was taken into its holder in the star trail.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class FlyingStar : public Tarnwick::UI::Element,
                   public Tarnwick::UI::ICreatable,
                   public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "FlyingStar"; }

  engine::Handle<engine::SpriteBase> _sprite;
  engine::Handle<engine::Transform> _transform;
  engine::Sequence _animation;

  // Jumps to startPosition at full size and flies to (0, 0, zOffset) in its holder,
  // shrinking to a third, over 0.5 s.
  void PlayAppear(engine::Vector3 startPosition, float zOffset);

  void OnCreate() override;
  void OnReleased() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void LookUp();
  void KillAnimation();
};
