/*
 * Starts three independent timelines from one call: the coins' scatter and flight, the crediting
 * of the reward, and the completion callback. They share no state, so a coin that cannot be
 * obtained costs a sprite but no part of the reward.
 */
#include "gameplay/effects/FlyingCoinsFx.h"

#include <memory>

#include "core/DelayedCall.h"
#include "core/FxManager.h"
#include "core/PlayerData.h"
#include "core/PoolableFx.h"
#include "core/PoolableFxExtensions.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/effects/Effects.h"
#include "gameplay/effects/EffectsRandom.h"
#include "gameplay/music/MusicManager.h"

void FlyingCoinsFx::Play(engine::Vector3 startPosition, engine::Vector3 endPosition, int layer,
                         std::function<void()> onComplete, int coinsReward) {
  MusicManager::PlaySFX(SfxType::COINS_FLY);
  for (int i = 0; i < kCoins; ++i) {
    const float delay = EffectsRandom::Range(0.0f, kMaxDelay);
    PoolableFx* coin = FxManager::Get(Effects::Coins::FlightCoins, nullptr, startPosition, false);
    if (!coin) continue;
    coin->SetLayer(layer);
    engine::Transform* t = coin->transform();
    const engine::Vector3 local = t->localPosition();
    t->SetLocalPosition({local.x, local.y, local.z - 2.0f});
    // Scatter, delay and flight take at most 0.3 + 0.4 + 1.3 = 2.0 s, which fits within the 3 s
    // lifetime.
    coin->ReleaseAfter(LifeTime);
    coin->AppendLifetime(delay);
    coin->Play();
    const engine::Vector2 r = EffectsRandom::InsideUnitCircle();
    const engine::Vector3 scatter =
        startPosition + engine::Vector3(r.x * kScatterRadius, r.y * kScatterRadius, 0.0f);
    // A handle is captured because the coin may be gone by the time the scatter ends.
    engine::Handle<PoolableFx> handle = coin;
    PoolableFxExtensions::DOMove(coin, scatter, kScatterTime).OnComplete([handle, endPosition, delay] {
      // The coin may have gone back to the pool in the meantime.
      if (handle && handle->InUse())
        PoolableFxExtensions::DOMove(handle.Get(), endPosition, kFlightTime).SetDelay(delay);
    });
  }
  if (coinsReward > 0) {
    // The earliest coin lands at 0.3 + 1.3 = 1.6 s, just as the count starts; it ends at 2.6 s,
    // before onComplete at 3 s.
    DelayedCall::Run(kCountStart, [coinsReward] {
      // Counted up as increments of the live balance, not absolute values: coins spent or
      // credited by another reward during the count-up are kept, and every reward lands whole.
      auto credited = std::make_shared<int>(0);
      // Getter and setter share the counter, which lives as long as the tween holds them.
      engine::Tweens::To([credited] { return *credited; },
                         [credited](int value) {
                           // For a reward of 10 with tween values 3, 7 and 10, the balance gains
                           // 3, 4 and 3.
                           const int delta = value - *credited;
                           if (delta == 0) return;
                           *credited = value;
                           PlayerData::SetCoins(PlayerData::Coins() + delta);
                         },
                         coinsReward, kCountTime);
    });
  }
  DelayedCall::Run(LifeTime, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}
