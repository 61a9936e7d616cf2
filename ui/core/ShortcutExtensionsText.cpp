/*
 * Runs a label's fade as a tween of the alpha alone, written through TextExtensions::SetAlpha,
 * with optional callbacks that toggle the outline.
 */
#include "ui/core/ShortcutExtensionsText.h"

#include "ui/core/TextExtensions.h"

engine::Tween ShortcutExtensionsText::DOFade(Tarnwick::UI::Text* target, float endValue, float duration,
                                             bool hideOutline) {
  engine::Handle<Tarnwick::UI::Text> h = target;
  engine::Tween t = engine::Tweens::To(
      target, [h] { return h ? h->Color().a : 0.0f; },
      [h](float a) { Tarnwick::Extensions::TextExtensions::SetAlpha(h.Get(), a); }, endValue, duration);
  if (hideOutline) {
    t.OnStart([h] {
      if (!h) return;
      // Rebuild follows the flag so that the redrawn text takes it up.
      h->Outline = false;
      h->Rebuild();
    });
    t.OnComplete([h] {
      if (!h) return;
      h->Outline = true;
      h->Rebuild();
    });
  }
  return t;
}
