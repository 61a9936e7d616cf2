#pragma once
// Keeps a background sprite as wide as the level camera's view on any screen shape: the
// backdrop was drawn for 16:9, and a wider screen would show the clear colour beside it.
// A tiled sprite grows by whole tiles on each side (its pattern stays where it was); any
// other sprite widens its x scale. It never shrinks below what the template gave it, so
// the screens the art was made for look exactly as drawn.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"

class ViewCover : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "ViewCover"; }

  // World units the sprite must reach past each side of the view: room for how far a
  // wrapping copy may sit from the camera.
  float Slack = 0;

  // Fits the sprite to a view of that width now (Update calls it when the width changes).
  void Cover(float viewWidth);

  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::SpriteBase> sprite_;
  engine::Vector3 authoredScale_;
  engine::Vector2 authoredDimensions_;
  float lastViewWidth_ = -1;
};
