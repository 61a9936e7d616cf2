/*
 * Adds a pressed look, a scale bounce and timed fades to Button. EnsureCreated records the resting
 * sprite, height and positions once, and PlayAnimation switches between those stored values and
 * the pressed ones, so repeated presses cannot drift. The touch handlers change the look and then
 * pass the event on to Button. Show and Hide share _fade, so starting one stops the other, while
 * the bounce runs on its own in _bounce.
 */
#include "ui/core/AnimatedButton.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "ui/core/ShortcutExtensionsAnchor.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/ShortcutExtensionsText.h"
#include "ui/core/TextExtensions.h"

namespace {

using Tarnwick::Extensions::TextExtensions;

void SetLocalY(engine::Transform* t, float y) {
  auto p = t->localPosition();
  t->SetLocalPosition({p.x, y, p.z});
}

}  // namespace

void RegisterAnimatedButton() {
  engine::ComponentRegistry::Register<AnimatedButton>(
      "AnimatedButton", [](engine::FieldTable<AnimatedButton>& t) {
        using B = AnimatedButton;
        // A pointer to an inherited member has the base class in its type, so the casts give Field
        // pointers to members of B.
        t.Field("_registerPressFromChildren", static_cast<bool B::*>(&B::_registerPressFromChildren))
            .Field("Interactively", static_cast<bool B::*>(&B::Interactively))
            .Field("HorizontalDragDetectionOffset",
                   static_cast<float B::*>(&B::HorizontalDragDetectionOffset))
            .Field("VerticalDragDetectionOffset", static_cast<float B::*>(&B::VerticalDragDetectionOffset))
            .Field("_container", static_cast<engine::Handle<engine::Transform> B::*>(&B::_container))
            .Field("isHoverEnabled", static_cast<bool B::*>(&B::isHoverEnabled))
            .Field("_isUnlimitedBounce", &B::_isUnlimitedBounce)
            .Field("_shadow", &B::_shadow)
            .Field("_light", &B::_light);
      });
}

int AnimatedButton::PressedIdFor(const std::string& name) const {
  // A sprite without its "_pressed" companion gets no press look rather than the
  // collection's first sprite.
  engine::SlicedSprite* s = _sprite.Get();
  // The -1 also covers a missing sprite or collection. PlayAnimation then does nothing at all, so
  // such a button neither moves nor loses its shadow on a press.
  return s && s->collection() ? s->collection()->FindSpriteId(name + "_pressed") : -1;
}

// Takes the current layout as the resting state, so it must first run while the button is not
// pressed. Later changes to the height or y position are not picked up.
void AnimatedButton::EnsureCreated() {
  if (_created) return;
  _created = true;
  _sprite = GetComponent<engine::SlicedSprite>();
  // The shadow is kept in two forms: the renderer is switched on and off by presses, and its
  // sprite is faded by Show and Hide.
  if (engine::Renderer* shadow = _shadow.Get()) _shadowSprite = shadow->GetComponent<engine::SpriteBase>();
  if (engine::SlicedSprite* s = _sprite.Get()) {
    _originDimensionY = s->dimensions().y;
    _spriteId = s->spriteId();
    _pressedSpriteId = PressedIdFor(s->spriteName());
  }
  _originPositionY = transform()->localPosition().y;
  _offsetPositionY = _originPositionY - Offset;
  engine::Transform* container = ContentContainer();
  if (!container) return;
  _originContentPositionY = container->localPosition().y;
  _offsetContentPositionY = _originContentPositionY - Offset;
  if (_isUnlimitedBounce) PlayBounce(BounceDelay, true);
  CollectSprites(transform());
  CollectTexts(transform());
}

void AnimatedButton::CollectSprites(engine::Transform* node) {
  Sprites.clear();
  // The button's own sprite is left out because Show and Hide fade it separately through _sprite.
  for (engine::SpriteBase* s : node->gameObject()->GetComponentsInChildren<engine::SpriteBase>(true))
    if (s->gameObject() != gameObject()) Sprites.emplace_back(s);
}

void AnimatedButton::CollectTexts(engine::Transform* node) {
  Texts.clear();
  for (Tarnwick::UI::Text* t : node->gameObject()->GetComponentsInChildren<Tarnwick::UI::Text>(true))
    Texts.emplace_back(t);
}

// Sets absolute values rather than offsets, so several release events in a row leave the same
// resting look.
void AnimatedButton::PlayAnimation(bool isPressed) {
  if (_pressedSpriteId == -1) return;
  engine::SlicedSprite* s = _sprite.Get();
  if (s) {
    s->SetSprite(isPressed ? _pressedSpriteId : _spriteId);
    // A pressed button is 8 units shorter, so a height of 100 becomes 92; the width is kept.
    s->SetDimensions({s->dimensions().x, isPressed ? _originDimensionY - 8 : _originDimensionY});
  }
  SetLocalY(transform(), isPressed ? _offsetPositionY : _originPositionY);
  if (engine::Renderer* shadow = _shadow.Get()) shadow->SetEnabled(!isPressed);
  if (engine::Transform* container = ContentContainer())
    SetLocalY(container, isPressed ? _offsetContentPositionY : _originContentPositionY);
}

void AnimatedButton::Unpress(const Tarnwick::UI::InputTouch& touch) {
  PlayAnimation(false);
  Button::Unpress(touch);
}

void AnimatedButton::OnDown(const Tarnwick::UI::InputTouch& touch) {
  PlayAnimation(true);
  Button::OnDown(touch);
}

void AnimatedButton::OnUp(const Tarnwick::UI::InputTouch& touch) {
  PlayAnimation(false);
  Button::OnUp(touch);
}

void AnimatedButton::OnRelease(const Tarnwick::UI::InputTouch& touch) {
  PlayAnimation(false);
  Button::OnRelease(touch);
}

void AnimatedButton::OnCancel() {
  PlayAnimation(false);
  Button::OnCancel();
}

// A negative delay means BounceDelay. The delay is part of the sequence and so is repeated on each
// loop: with a delay of 2, one cycle lasts 2 + 0.2 + 0.2 = 2.4 seconds.
void AnimatedButton::PlayBounce(float delay, bool unlimited) {
  // Ends a running bounce and resets the scale, so two sequences never pull on it and the new one
  // starts from 1.
  BounceStop();
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.AppendInterval(delay < 0 ? BounceDelay : delay);
  seq.Append(ShortcutExtensionsAnchor::DOScaleXY(transform(), 1.1f, 0.2f));
  seq.Append(ShortcutExtensionsAnchor::DOScaleXY(transform(), 1.0f, 0.2f));
  if (unlimited) seq.SetLoops(-1);
  _bounce = seq;
}

void AnimatedButton::BounceStop() {
  if (_bounce) _bounce.Kill();
  _bounce = engine::Sequence();
  // A bounce may be cut off at any size, so x and y go back to 1. This assumes 1 is the resting
  // scale; z is left as it is.
  auto s = transform()->localScale();
  transform()->SetLocalScale({1, 1, s.z});
}

void AnimatedButton::SetEnableBounce(bool enable) {
  // Enabling again restarts the bounce, including its initial delay.
  if (enable)
    PlayBounce(BounceDelay, true);
  else
    BounceStop();
}

void AnimatedButton::SetSprite(const std::string& spriteName) {
  // Must come first: if it ran later, it would take the new sprite's look as part of the first
  // setup.
  EnsureCreated();
  engine::SlicedSprite* s = _sprite.Get();
  if (!s || s->spriteName() == spriteName) return;
  s->SetSprite(spriteName);
  _spriteId = s->spriteId();
  _pressedSpriteId = PressedIdFor(spriteName);
  // The companions are found by name: "green" uses "green_pressed" and "green_light".
  if (engine::SpriteBase* light = _light.Get()) light->SetSprite(spriteName + "_light");
}

engine::Sequence AnimatedButton::Show(float time) {
  EnsureCreated();
  Button::Show();
  // Everything starts fully transparent, even when a previous fade had got part of the way.
  TextExtensions::SetAlpha(_sprite.Get(), 0);
  for (auto& t : Texts) TextExtensions::SetAlpha(t.Get(), 0);
  for (auto& s : Sprites) TextExtensions::SetAlpha(s.Get(), 0);
  // An unfinished Hide ends by hiding the button, so it has to be stopped before the new fade
  // begins.
  if (_fade) _fade.Kill();
  engine::Sequence seq = engine::Tweens::Sequence();
  // Join runs a tween alongside the last appended step, so something must be appended first.
  // Without a sprite an interval of the same length takes that place and the sequence still lasts
  // the given time.
  if (engine::SlicedSprite* s = _sprite.Get())
    seq.Append(ShortcutExtensionsSprite::DOFade(s, 1, time));
  else
    seq.AppendInterval(time);
  for (engine::SpriteBase* extra : {_shadowSprite.Get(), _light.Get()}) {
    if (!extra) continue;
    TextExtensions::SetAlpha(extra, 0);
    seq.Join(ShortcutExtensionsSprite::DOFade(extra, 1, time));
  }
  // The handles were collected once and their objects may have been destroyed since, so each is
  // tested before use.
  for (auto& t : Texts)
    if (t) seq.Join(ShortcutExtensionsText::DOFade(t.Get(), 1, time, false));
  for (auto& s : Sprites)
    if (s) seq.Join(ShortcutExtensionsSprite::DOFade(s.Get(), 1, time));
  _fade = seq;
  return seq;
}

engine::Sequence AnimatedButton::Hide(float time) {
  EnsureCreated();
  // Unlike Show, no alpha is reset here, so hiding in the middle of a Show continues from the
  // present transparency.
  if (_fade) _fade.Kill();
  engine::Sequence seq = engine::Tweens::Sequence();
  if (engine::SlicedSprite* s = _sprite.Get())
    seq.Append(ShortcutExtensionsSprite::DOFade(s, 0, time));
  else
    seq.AppendInterval(time);
  for (engine::SpriteBase* extra : {_shadowSprite.Get(), _light.Get()})
    if (extra) seq.Join(ShortcutExtensionsSprite::DOFade(extra, 0, time));
  for (auto& t : Texts)
    if (t) seq.Join(ShortcutExtensionsText::DOFade(t.Get(), 0, time, false));
  for (auto& s : Sprites)
    if (s) seq.Join(ShortcutExtensionsSprite::DOFade(s.Get(), 0, time));
  // A step of the sequence rather than its OnComplete, which a caller may set for itself.
  engine::Handle<AnimatedButton> self = this;
  // The handle is tested when the step runs, so a button destroyed in the meantime is skipped. The
  // button stays shown until the fade is over, and the qualified call goes straight to the base
  // version.
  seq.AppendCallback([self] {
    if (self) self->Button::Hide();
  });
  _fade = seq;
  return seq;
}

void AnimatedButton::OnDestroy() {
  // Both sequences act on this button's transform and sprites, so they are stopped before the base
  // class tears down.
  if (_bounce) _bounce.Kill();
  if (_fade) _fade.Kill();
  Button::OnDestroy();
}
