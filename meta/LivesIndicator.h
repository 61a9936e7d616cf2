#pragma once
// One heart icon of a character's lives: a permanent life, a restorable one, or one still
// coming back. Pooled; rows of them show on the level page, the cards and the carousel.
#include <functional>

#include "engine/Object.h"
#include "engine/render/SpriteBase.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

enum class LivesStatus { Permanent = 0, Restore = 1, Recovering = 2 };

class LivesIndicator : public Tarnwick::UI::Element, public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "LivesIndicator"; }
  engine::Handle<engine::SpriteBase> _sprite;
  LivesStatus _status = LivesStatus::Permanent;

  LivesStatus Status() const { return _status; }
  void SetStatus(LivesStatus status) { ChangeStatus(status); }
  // Shows the status's heart; a value outside the three keeps the sprite but is stored.
  void ChangeStatus(LivesStatus status);
  // A one-second shake of the heart's scale that settles back; then onComplete. The level
  // page plays it on the last heart before it spends a life.
  void AnimationPlay(std::function<void()> onComplete);
  // The heart's size in the world.
  engine::Vector2 Size() override;
  void OnReleased() override;
};
