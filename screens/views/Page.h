#pragma once
// The game's page base: a page change hides behind a cover that slides across the
// screen, borrowed from the pool for the length of the animation.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/views/BasePage.h"

class Transition;

namespace Tarnwick::UI {

class Page : public BasePage {
 public:
  static constexpr float kWipeDuration = 0.6f;
  static constexpr float kCoverZ = -20;
  static constexpr float kCoverTravel = 55;

  // Taken when the page object is created.
  engine::Handle<engine::Transform> PageTransform;
  // One cover serves every page: the stack never runs two page animations at once.
  static engine::Handle<Transition> ScreenFade;

  // Load hook (before the first scene): the page types, their template paths and the
  // two system page paths.
  static void Initialization();

  void Awake() override;

 protected:
  void PlayAnimationOpen(View* previousView) override;
  void PlayAnimationClose(View* nextView) override;

 private:
  // The cover under this page, or null (logged) when the pool has none.
  Transition* BorrowCover();
};

}  // namespace Tarnwick::UI
