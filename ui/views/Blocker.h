#pragma once
// The pooled, invisible full-screen collider a stack puts over a view layer while
// something animates, so no touch reaches the controls behind it.
#include "engine/Object.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

namespace Tarnwick::UI {

class Blocker : public Element, public IRecyclable {
 public:
  // Activates the blocker on layer and places it just beyond the near plane of the UI
  // camera that draws that layer (left where it is when none does).
  void Show(int layer);
  // Back to the pool, which deactivates it. Call exactly once per Show.
  void Hide();

  const char* TypeName() const override { return "Blocker"; }
};

}  // namespace Tarnwick::UI

namespace Tarnwick::UI {

// A blocker from the pool, shown on layer (null when the pool has none).
engine::Handle<Blocker> ShowBlocker(int layer);
// Hides it when it is still alive.
void HideBlocker(const engine::Handle<Blocker>& blocker);

}  // namespace Tarnwick::UI
