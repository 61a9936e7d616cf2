/*
 * Starts a move tween, files it under the effect's instance ID, and kills it when FxManager raises
 * ResetFx for that effect. One handler, subscribed at the first registration, serves every effect.
 */
#include "core/PoolableFxExtensions.h"

#include "core/FxManager.h"
#include "core/PoolableFx.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"

std::map<int64_t, engine::Tween> PoolableFxExtensions::Used;
bool PoolableFxExtensions::subscribed_ = false;

engine::Tween PoolableFxExtensions::DOMove(PoolableFx* fx, engine::Vector3 endValue, float duration,
                                           bool snapping) {
  if (!fx) return {};
  engine::Tween tween = engine::TransformTweens::DOMove(fx->transform(), endValue, duration, snapping);
  AddTweener(fx, tween);
  return tween;
}

void PoolableFxExtensions::AddTweener(PoolableFx* fx, engine::Tween tween) {
  if (!subscribed_) {
    FxManager::ResetFx.Add(&PoolableFxExtensions::OnResetFx);
    subscribed_ = true;
  }
  if (fx) Used[fx->GetInstanceID()] = std::move(tween);
}

void PoolableFxExtensions::OnResetFx(PoolableFx* fx) {
  auto it = Used.find(fx->GetInstanceID());
  // Entries outlive their tweens, so an effect that is reset after its move has ended finds an
  // inactive tween and skips the kill.
  if (it != Used.end() && it->second.IsActive()) it->second.Kill(false);
}
