#pragma once
// The 10-second countdown ring: the ring picture of its sprite drawn as an arc that
// empties clockwise from its start angle. "_Value" runs from 1 (full) to 0 (empty).
#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/gfx/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SimpleSprite.h"
#include "engine/tween/Tween.h"
#include "ui/core/Element.h"

class RadialProgressBar final : public Tarnwick::UI::Element {
 public:
  const char* TypeName() const override { return "RadialProgressBar"; }
  static constexpr int TimerDuration = 10;
  static constexpr float kFullStartAngle = 90;
  static constexpr int kSegments = 64;
  // The ring's inner edge, as a share of its outer radius.
  static constexpr float kInnerRadius = 0.62f;

  engine::Event<> TimerCompleted{"RadialProgressBar.TimerCompleted"};

  // The sprite whose picture is the ring; it is hidden and drawn as the arc instead.
  engine::Handle<engine::SimpleSprite> _spriteRenderer;

  void StartNewTimer();
  void ResetTimer();
  void StopTimer();
  void StartTimer();
  void KillTimer();

  float Value() const { return _value; }
  float StartAngle() const { return _startAngle; }
  bool IsRunning() const { return _tween.IsActive() && _tween.IsPlaying(); }
  bool HasTimer() const { return _tween.IsActive(); }
  // The arc as drawn (tests).
  const engine::gfx::Mesh* ArcMesh() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetValue(float value);
  void Rebuild();

  float _value = 1;
  float _startAngle = kFullStartAngle;
  engine::Tween _tween;
  engine::Handle<engine::MeshFilter> _filter;
  bool _made = false;
};
