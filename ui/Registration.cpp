/*
 * Registers the text, physics and UI components through a single entry point, RegisterUi, which
 * does its work on the first call and returns at once on later ones.
 */
#include "ui/Registration.h"

#include "engine/physics3d/Physics.h"
#include "text/Registration.h"

// One per source file, beside the component it registers.
void RegisterAnimatedButton();

namespace Tarnwick::UI {
// These are declared by hand rather than through headers, so a new component needs both a
// declaration here and a call in RegisterUi. A declaration without a matching definition shows up
// only at link time.
void RegisterBoxCollider2DScaler();
void RegisterButton();
void RegisterCameraAnchor();
void RegisterElement();
void RegisterInputManager();
void RegisterInputManagerViewEvents();
void RegisterMask();
void RegisterRecycler();
void RegisterSpriteRendererResizer();
void RegisterSpriteScaler();
void RegisterScreenWidthFit();
void RegisterUICamera();
void RegisterHorizontalListView();
void RegisterListElement();
void RegisterVerticalListView();
void RegisterBlocker();
void RegisterCheckBox();
void RegisterHandle();
void RegisterInputField();
void RegisterProgressBar();
void RegisterScrollBar();
void RegisterSlider();
void RegisterToggle();
}  // namespace Tarnwick::UI

namespace Tarnwick {

void RegisterUi() {
  // The flag is set before the calls, so a nested call returns immediately. It has no lock, so the
  // first call must not overlap another.
  static bool done = false;
  if (done) return;
  done = true;
  // Text and physics go first, so a UI component that reuses one of their names takes its place.
  RegisterText();
  engine::Physics::RegisterComponents();
  // In source order: a later registration of a name replaces an earlier one.
  ::RegisterAnimatedButton();
  UI::RegisterBoxCollider2DScaler();
  UI::RegisterButton();
  UI::RegisterCameraAnchor();
  UI::RegisterElement();
  UI::RegisterInputManager();
  UI::RegisterInputManagerViewEvents();
  UI::RegisterMask();
  UI::RegisterRecycler();
  UI::RegisterSpriteRendererResizer();
  UI::RegisterSpriteScaler();
  UI::RegisterScreenWidthFit();
  UI::RegisterUICamera();
  UI::RegisterHorizontalListView();
  UI::RegisterListElement();
  UI::RegisterVerticalListView();
  UI::RegisterBlocker();
  UI::RegisterCheckBox();
  UI::RegisterHandle();
  UI::RegisterInputField();
  UI::RegisterProgressBar();
  UI::RegisterScrollBar();
  UI::RegisterSlider();
  UI::RegisterToggle();
}

}  // namespace Tarnwick
