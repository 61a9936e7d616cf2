#pragma once
// The fade of a text label. With hideOutline the outline is off while the fade runs (its
// eight copies need not be redrawn each step) and on again when it ends.
#include "engine/tween/Tweens.h"
#include "text/component/Text.h"

class ShortcutExtensionsText {
 public:
  static engine::Tween DOFade(Tarnwick::UI::Text* target, float endValue, float duration, bool hideOutline);
};
