/*
 * Drives one full-screen sprite in two ways: a flash sets a colour once and leaves the fade to a
 * tween, while a glow tweens alpha and has Update write the tinted colour each frame. playAnim is
 * the switch between glowing and idle, and level events turn it off on pause, finish or death. The
 * static operations work through the handles set in Awake and do nothing without an instance.
 */
#include "gameplay/effects/FullScreenColorFX.h"

#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/LevelManager.h"
#include "ui/core/ShortcutExtensionsSprite.h"

engine::Handle<FullScreenColorFX> FullScreenColorFX::Instance;
engine::Handle<engine::SpriteBase> FullScreenColorFX::sprite;

void RegisterFullScreenColorFX() {
  engine::ComponentRegistry::Register<FullScreenColorFX>(
      "FullScreenColorFX", [](engine::FieldTable<FullScreenColorFX>& f) {
        f.Field("timeFX", &FullScreenColorFX::timeFX)
            .Field("colorFX", &FullScreenColorFX::colorFX)
            .Field("anim", &FullScreenColorFX::anim)
            .Field("lerpTime", &FullScreenColorFX::lerpTime);
      });
}

FullScreenColorFX::~FullScreenColorFX() {
  // A tween outliving the effect must not write into freed memory.
  if (_alphaTween) _alphaTween.Kill();
}

void FullScreenColorFX::Awake() {
  Instance = this;
  sprite = GetComponent<engine::SpriteBase>();
}

void FullScreenColorFX::Start() {
  LevelManager::Paused.Add(this, &FullScreenColorFX::OnGamePaused);
  LevelManager::GameFinished.Add(this, &FullScreenColorFX::OnGameFinished);
  LevelManager::PlayerDeath.Add(this, &FullScreenColorFX::OnGameFinished);
  // Lets OnDestroy skip the removal when Start never ran.
  _subscribed = true;
}

void FullScreenColorFX::OnDestroy() {
  if (!_subscribed) return;
  LevelManager::Paused.Remove(this, &FullScreenColorFX::OnGamePaused);
  LevelManager::GameFinished.Remove(this, &FullScreenColorFX::OnGameFinished);
  LevelManager::PlayerDeath.Remove(this, &FullScreenColorFX::OnGameFinished);
  _subscribed = false;
}

void FullScreenColorFX::Update() {
  if (!playAnim || !sprite) return;
  // The tweened alpha lowers colorFX's own: with colorFX.a at 0.8, an alpha of 1 shows 0.8 and an
  // alpha of 0.5 shows 0.3.
  sprite->SetColor(engine::Color(colorFX.r, colorFX.g, colorFX.b, colorFX.a - (1.0f - alpha)));
}

void FullScreenColorFX::StartFX(engine::Color color) {
  if (!Instance || !sprite) return;
  sprite->SetColor(color);
  ShortcutExtensionsSprite::DOFade(sprite.Get(), 0.0f, Instance->timeFX);
}

// Read when a flash starts, so a fade already running keeps its old length.
void FullScreenColorFX::SetTime(float time) {
  if (Instance) Instance->timeFX = time;
}

// Takes effect at the next PlayShake, which reads it when creating the tween.
void FullScreenColorFX::SetLerpTime(float time) {
  if (Instance) Instance->lerpTime = time;
}

void FullScreenColorFX::PlayShake(float value) {
  FullScreenColorFX* self = Instance.Get();
  // A glow in progress is not restarted, and the new value is ignored.
  if (!self || self->playAnim) return;
  // A glow stopped mid-tween leaves its tween running; two would fight over alpha.
  if (self->_alphaTween) self->_alphaTween.Kill();
  self->alpha = 0.0f;
  // The tween's callbacks go through a handle, so they find it empty rather than a dangling
  // pointer once the effect is gone.
  engine::Handle<FullScreenColorFX> h = self;
  self->_alphaTween = engine::Tweens::To(
      self, [h] { return h ? h->alpha : 0.0f; },
      [h](float a) {
        if (h) h->alpha = a;
      },
      value, self->lerpTime);
  self->playAnim = true;
  if (self->anim) {
    self->anim->SetEnabled(true);
    self->anim->Play();
  }
}

void FullScreenColorFX::StopShake() {
  FullScreenColorFX* self = Instance.Get();
  if (!self) return;
  self->playAnim = false;
  if (self->anim) {
    self->anim->Stop();
    self->anim->SetEnabled(false);
  }
  // Update no longer writes the sprite, so the last glow colour would stay on screen without this.
  if (sprite) sprite->SetColor(engine::Color(1, 1, 1, 0));
}

void FullScreenColorFX::OnGamePaused(bool isPause) {
  if (isPause) {
    // Remembers whether a glow was on, so resuming does not start one that was not playing before
    // the pause.
    _needResume = playAnim;
    playAnim = false;
  } else {
    playAnim = _needResume;
  }
}

// Handles both the finish and the player's death.
void FullScreenColorFX::OnGameFinished() {
  playAnim = false;
}
