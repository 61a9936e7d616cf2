/*
 * Maps a life's status to a heart sprite, and gives the pooled heart its punch animation, its size
 * and its reset on release.
 */
#include "meta/LivesIndicator.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"

void RegisterLivesIndicator() {
  engine::EnumRegistry::Register<LivesStatus>({{"Permanent", LivesStatus::Permanent},
                                               {"Restore", LivesStatus::Restore},
                                               {"Recovering", LivesStatus::Recovering}});
  engine::ComponentRegistry::Register<LivesIndicator>(
      "LivesIndicator", [](engine::FieldTable<LivesIndicator>& f) {
        f.Field("_sprite", &LivesIndicator::_sprite).Field("_status", &LivesIndicator::_status);
      });
}

void LivesIndicator::ChangeStatus(LivesStatus status) {
  _status = status;
  const char* name = nullptr;
  switch (status) {
    case LivesStatus::Permanent:
      name = "Heart/Full";
      break;
    case LivesStatus::Restore:
      name = "Heart/Dark_blue";
      break;
    case LivesStatus::Recovering:
      name = "Heart/Empty";
      break;
  }
  if (name)
    if (auto* s = _sprite.Get()) s->SetSprite(name);
}

void LivesIndicator::AnimationPlay(std::function<void()> onComplete) {
  engine::TransformTweens::DOPunchScale(transform(), {1.5f, 1.5f, 1.5f}, 1.0f, 10).OnComplete([onComplete] {
    // The callback may be empty; the punch then simply ends.
    if (onComplete) onComplete();
  });
}

engine::Vector2 LivesIndicator::Size() {
  auto* s = _sprite.Get();
  if (!s) return {0, 0};
  const engine::Bounds b = s->bounds();
  // Extents are half sizes, so extents of 0.5 by 0.4 give 1 by 0.8. A heart without a sprite
  // measures zero.
  return {b.extents.x * 2, b.extents.y * 2};
}

void LivesIndicator::OnReleased() {
  // The punch works on the scale, so it is set back to 1 for the next user; status and sprite stay
  // until ChangeStatus.
  transform()->SetLocalScale({1, 1, 1});
}
