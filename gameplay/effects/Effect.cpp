#include "gameplay/effects/Effect.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"

void RegisterEffect() {
  engine::ComponentRegistry::Register<Effect>("Effect", [](engine::FieldTable<Effect>& f) {
    f.Field("DestroyTime", &Effect::DestroyTime)
        .Field("IsAnimation", &Effect::IsAnimation)
        .Field("_animator", &Effect::_animator);
  });
}

void Effect::Start() {
  _particleSystem = GetComponent<engine::fx::ParticleSystem>();
  if (IsAnimation) {
    if (!_animator) _animator = GetComponent<engine::SpriteAnimator>();
  } else {
    Timer = DestroyTime;
  }
  // The sprite is the renderer to hide; a particle system is a renderer too.
  engine::Renderer* renderer = GetComponent<engine::SpriteBase>();
  if (!renderer) renderer = GetComponent<engine::Renderer>();
  _mesh = renderer;
}

void Effect::PlayAnimation(engine::Vector3 point) {
  if (_animator) _animator->Play();
  if (_particleSystem) _particleSystem->Play();
  if (_mesh) _mesh->SetEnabled(true);
  _point = {point.x, point.y, kPointZ};
}

void Effect::Update() {
  engine::SpriteAnimator* animator = _animator.Get();
  if (!animator) return;
  if (IsAnimation) {
    transform()->SetPosition(_point);
    // Our animator holds a finished one-shot clip on its last frame (frames count from
    // 0), so "reached the end" is the last frame with the clip no longer running.
    const engine::SpriteAnimationClip* clip = animator->CurrentClip();
    const bool ended = clip && animator->currentFrame() >= clip->frameCount() - 1 && !animator->isPlaying() &&
                       !animator->paused();
    if (ended && _mesh) _mesh->SetEnabled(false);
    return;
  }
  Timer -= engine::Time::deltaTime();
  if (Timer < 0.0f) engine::Destroy(gameObject());
}
