#pragma once
// The HUD progress bar at the top of the game page: each physics step it turns the
// runner's x between the level's start and end into a percentage, a filled bar and a
// "{0}%" label, and publishes it in Progress.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/ClippedSprite.h"
#include "text/component/Text.h"

class ProgressBar : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "ProgressBar"; }

  engine::Handle<engine::ClippedSprite> _progressbarSprite;
  engine::Handle<Tarnwick::UI::Text> _percentText;
  engine::Handle<engine::Transform> _playerTransform;
  float _startPointX = 0;
  float _finishPointX = 0;
  bool inited = false;

  // 0..100, the level progress of the current run; kept while the bar does not follow.
  static float Progress;

  // Follows the level that has just loaded (Progress itself is left as it is).
  void Init();

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Subscription _closeStart;
};
