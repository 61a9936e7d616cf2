/*
 * Gives the bar a new pace and size each time OnReceived is called, so a reused bar does not keep
 * its old ones. OnReceived and SetColor each look up the sprite when it is not set yet, so either
 * may be called first.
 */
#include "gameplay/effects/BackgroundElement.h"

#include "engine/Template.h"
#include "gameplay/effects/EffectsRandom.h"

void RegisterBackgroundElement() {
  engine::ComponentRegistry::Register<BackgroundElement>(
      "BackgroundElement", [](engine::FieldTable<BackgroundElement>& f) {
        f.Field("_slicedSprite", &BackgroundElement::_slicedSprite);
      });
}

void BackgroundElement::OnReceived() {
  Speed = EffectsRandom::Range(MinSpeed, MaxSpeed);
  // Width first, then height: the draws keep this order.
  const float width = EffectsRandom::Range(DimensionXMin, DimensionXMax);
  const float height = EffectsRandom::Range(DimensionYMin, DimensionYMax);
  // A sprite set by the template is kept; one found on the object is stored for later calls.
  if (!_slicedSprite) _slicedSprite = GetComponent<engine::SlicedSprite>();
  if (_slicedSprite) _slicedSprite->SetDimensions({width, height});
}

void BackgroundElement::SetColor(engine::Color color) {
  if (!_slicedSprite) _slicedSprite = GetComponent<engine::SlicedSprite>();
  if (_slicedSprite) _slicedSprite->SetColor(color);
}
