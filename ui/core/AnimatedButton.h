/*
 * Adds visual feedback to Button by overriding Unpress and the hooks Control runs during a press:
 * OnDown, OnUp, OnRelease and OnCancel. Awake does nothing but call EnsureCreated, and the
 * _created flag starts false. The bounce and the fade each have their own sequence member, so one
 * can be held without replacing the other.
 */
#pragma once
// The game's styled button: a pressed look (pressed sprite, shorter sliced sprite, button
// and content lowered, shadow hidden), an attention bounce, and fades of the whole button
// with its labels and sprites.
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

// Update is not overridden, so the drag detection in Control::Update still decides whether a
// release counts as a click.
class AnimatedButton : public Tarnwick::UI::Button {
 public:
  static constexpr float BounceDelay = 0.5f;
  static constexpr float Offset = 0.2f;

  bool _isUnlimitedBounce = false;
  engine::Handle<engine::Renderer> _shadow;
  engine::Handle<engine::SpriteBase> _light;

  std::vector<engine::Handle<Tarnwick::UI::Text>> Texts;
  std::vector<engine::Handle<engine::SpriteBase>> Sprites;

  // delay below 0 waits BounceDelay.
  void PlayBounce(float delay, bool unlimited);
  void BounceStop();
  void SetEnableBounce(bool enable);
  void SetSprite(const std::string& spriteName);
  // Show and Hide with a time hide the versions without arguments in Button. On an AnimatedButton,
  // a plain Show() needs the Button:: qualifier, while a call through a Button pointer still
  // switches the object's active state at once.
  engine::Sequence Show(float time);
  engine::Sequence Hide(float time);
  void PlayAnimation(bool isPressed);
  void CollectSprites(engine::Transform* node);
  void CollectTexts(engine::Transform* node);

  int SpriteId() const { return _spriteId; }
  int PressedSpriteId() const { return _pressedSpriteId; }
  engine::SlicedSprite* SlicedSprite() const { return _sprite.Get(); }
  const engine::Sequence& BounceSequence() const { return _bounce; }

  void Awake() override { EnsureCreated(); }
  void OnDestroy() override;
  void Unpress(const Tarnwick::UI::InputTouch& touch) override;
  void OnDown(const Tarnwick::UI::InputTouch& touch) override;
  void OnUp(const Tarnwick::UI::InputTouch& touch) override;
  void OnRelease(const Tarnwick::UI::InputTouch& touch) override;
  void OnCancel() override;
  const char* TypeName() const override { return "AnimatedButton"; }

 private:
  void EnsureCreated();
  int PressedIdFor(const std::string& name) const;

  bool _created = false;
  engine::Handle<engine::SlicedSprite> _sprite;
  int _spriteId = 0;
  // Starts at -1 while _spriteId starts at 0, so the two getters give different values before
  // either is assigned.
  int _pressedSpriteId = -1;
  float _originDimensionY = 0;
  float _originPositionY = 0, _offsetPositionY = 0;
  float _offsetContentPositionY = 0, _originContentPositionY = 0;
  engine::Handle<engine::SpriteBase> _shadowSprite;
  engine::Sequence _bounce;
  engine::Sequence _fade;
};
