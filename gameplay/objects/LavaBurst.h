#pragma once
// A strip of lava vents whose children drift left and wrap around; on loud beats, at
// most once per Delay, a random one of them bursts. The wrap edges are fixed x values in
// the strip's own frame: the world itself when the strip sits at the origin, the camera's
// neighbourhood when it rides a layer that follows the camera.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteAnimator.h"

class LavaBurst : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "LavaBurst"; }

  static constexpr float LeftEdge = -18;
  static constexpr float RightEdge = 18;
  static constexpr float BurstThreshold = 0.5f;

  float Delay = 1;
  float currentDelay = 0;
  float MoveSpeed = 1;
  // One per direct child, in child order; empty where a child has no animator.
  std::vector<engine::Handle<engine::SpriteAnimator>> _animators;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void BeatMusic(float value);
  // Plays the burst of one child: its animator from the start, its renderer shown.
  void Burst(int index);

 private:
  bool subscribed_ = false;
};
