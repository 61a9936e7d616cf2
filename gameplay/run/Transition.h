#pragma once
// The pooled full-screen panel that slides in from the left, lets the caller change the
// scene behind it and slides out to the right, with input off throughout.
#include <functional>

#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class Transition : public Tarnwick::UI::Element, public virtual Tarnwick::UI::IRecyclable {
 public:
  const char* TypeName() const override { return "Transition"; }

  static constexpr float kHalfDuration = 0.5f;

  // Takes 1 s; onAppear runs at the midpoint, when the screen is covered; either may be
  // null. The panel gives itself back to the pool at the end.
  void Play(std::function<void()> onAppear, std::function<void()> onComplete);

  // Panels sliding now; input comes back only when the last of them ends.
  static int Running() { return _running; }

 private:
  static int _running;
};
