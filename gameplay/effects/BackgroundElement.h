#pragma once
// A bar of the menus' animated background, taken from the object pool with a random
// size and pace; the menu animation reads Speed and moves it.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SlicedSprite.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class BackgroundElement : public Tarnwick::UI::Element, public Tarnwick::UI::IReceivable {
 public:
  const char* TypeName() const override { return "BackgroundElement"; }

  static constexpr float MinSpeed = 1.0f;
  static constexpr float MaxSpeed = 8.0f;
  static constexpr float DimensionXMin = 20.0f;
  static constexpr float DimensionXMax = 100.0f;
  static constexpr float DimensionYMin = 5.0f;
  static constexpr float DimensionYMax = 17.0f;

  engine::Handle<engine::SlicedSprite> _slicedSprite;
  float Speed = 0.0f;

  void OnReceived() override;
  void SetColor(engine::Color color);
};
