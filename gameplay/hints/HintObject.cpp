/*
 * Shows a level hint as an endless sequence: the hand's tap, for tap hints, followed by the line
 * marks lighting one after another. HintBase decides when Setup and Touched run; Setup rebuilds
 * the sequence from scratch, and Hide switches the container off and kills it.
 */
#include "gameplay/hints/HintObject.h"

#include "core/Extensions/TransformExtensions.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/LevelManager.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/TextExtensions.h"

void RegisterHintObject() {
  engine::EnumRegistry::Register<AnimationType>({{"Tap", AnimationType::Tap}, {"Hold", AnimationType::Hold}});
  engine::ComponentRegistry::Register<HintObject>("HintObject", [](engine::FieldTable<HintObject>& f) {
    f.Field("_lines", &HintObject::_lines)
        .Field("_hand", &HintObject::_hand)
        .Field("_container", &HintObject::_container)
        .Field("_type", &HintObject::_type);
  });
}

void HintObject::Awake() {
  // Taken before a tween has moved the hand, so that rebuilt loops start from the authored height
  // and do not drift.
  if (auto* hand = _hand.Get()) _handRelativePosition = hand->transform()->localPosition().y;
  HintBase::Awake();
}

void HintObject::OnDestroy() {
  HintBase::OnDestroy();
  _sequence.Kill();
}

void HintObject::Hide() {
  if (auto* c = _container.Get()) c->SetActive(false);
  _sequence.Kill();
}

void HintObject::Setup() {
  if (GamePlusController::IsActive()) {
    Hide();
    return;
  }
  if (auto* c = _container.Get()) c->SetActive(true);
  // A restart can reach a hint that is still animating; the old loop must end before its
  // replacement moves the same sprites.
  _sequence.Kill();
  _sequence = engine::Tweens::Sequence();

  engine::SpriteBase* hand = _hand.Get();
  if (_type == AnimationType::Tap && hand) {
    // The callbacks hold the sprite by handle: the hint may be destroyed mid-loop.
    engine::Handle<engine::SpriteBase> handle = hand;
    engine::Transform* node = hand->transform();
    // With y at 2, a loop resets the hand to 2, lifts it to 2.25, presses it, and drops it to
    // 1.75. Without the reset callback the next loop would begin from the lowered place.
    const float y = _handRelativePosition;
    _sequence.AppendCallback([handle, y] {
      if (auto* h = handle.Get())
        Tarnwick::Extensions::Engine::TransformExtensions::SetLocalPositionY(h->transform(), y);
    });
    _sequence.Append(engine::TransformTweens::DOLocalMoveY(node, y + 0.25f, 0.15f));
    _sequence.AppendCallback([handle] {
      if (auto* h = handle.Get()) h->SetSprite("Hand");
    });
    _sequence.Append(ShortcutExtensionsSprite::DOScale(hand, {0.9f, 0.9f, 0.9f}, 0.07f));
    _sequence.Append(ShortcutExtensionsSprite::DOScale(hand, {1, 1, 1}, 0.07f));
    _sequence.AppendCallback([handle] {
      if (auto* h = handle.Get()) h->SetSprite("Hand2");
    });
    _sequence.Append(engine::TransformTweens::DOLocalMoveY(node, y - 0.25f, 0.15f));
  }
  for (auto& line : _lines) {
    engine::SpriteBase* sprite = line.Get();
    if (!sprite) continue;
    // Hidden right now, not as a step of the loop, so the marks are dark while the hand taps.
    // Three marks then take 0.3 s to light.
    Tarnwick::Extensions::TextExtensions::SetAlpha(sprite, 0);
    _sequence.Append(ShortcutExtensionsSprite::DOFade(sprite, 1, kLineFade));
  }
  _sequence.SetLoops(-1);
}

void HintObject::Touched() {
  Hide();
}
