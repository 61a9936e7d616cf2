/*
 * Turns the release of a pressed control into click events and registers the button's editable
 * fields. Unpress is the entry point: it calls OnClick while the press state is still intact, then
 * hands over to Control::Unpress, which raises the release events and clears that state. Hover
 * keeps its own flag and events, apart from pressing.
 */
#include "ui/core/Button.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace Tarnwick::UI {

engine::Event<Button*> Button::StaticClick("Button.StaticClick");

namespace {
template <typename T>
void ControlFields(engine::FieldTable<T>& t) {
  // These members are declared in Control, so &T::member has the type of a pointer to a Control
  // member. The casts turn it into a pointer to a member of T, matching the field table's own
  // type.
  t.Field("_registerPressFromChildren", static_cast<bool T::*>(&T::_registerPressFromChildren))
      .Field("Interactively", static_cast<bool T::*>(&T::Interactively))
      .Field("HorizontalDragDetectionOffset", static_cast<float T::*>(&T::HorizontalDragDetectionOffset))
      .Field("VerticalDragDetectionOffset", static_cast<float T::*>(&T::VerticalDragDetectionOffset));
}
}  // namespace

void RegisterButton() {
  engine::ComponentRegistry::Register<Button>("Button", [](engine::FieldTable<Button>& t) {
    ControlFields(t);
    t.Field("_container", &Button::_container)
        .Field("isHoverEnabled", &Button::isHoverEnabled)
        .Field("editorExtraBounds", &Button::editorExtraBounds)
        .Field("editorIgnoreBounds", &Button::editorIgnoreBounds);
  });
}

engine::SpriteBase* Button::CurrentSprite() {
  // An empty handle is searched for again, so a sprite added after a failed lookup is still found.
  if (!_currentSprite) _currentSprite = GetComponent<engine::SpriteBase>();
  return _currentSprite.Get();
}

void Button::OnClick(const InputTouch&) {
  if (!Interactively) return;
  // Either kind of movement cancels the click: the control itself shifting, as inside a scrolled
  // list, or the touch travelling past the drag offset.
  if (IsMoved() || IsTouchDragged()) return;
  ClickOnce.Raise();
  // Cleared before Click is raised, so a ClickOnce handler added from a Click or StaticClick
  // handler survives until the next click.
  ClickOnce.Clear();
  Click.Raise();
  StaticClick.Raise(this);
}

void Button::Unpress(const InputTouch& touch) {
  // Handler errors are logged by the events themselves and the release goes on, so a
  // failing click handler cannot leave the button (and its list) pressed.
  try {
    // Must come before Control::Unpress, which resets IsPressed and the moved and dragged flags
    // that OnClick reads. Click handlers therefore run before Up and Release, and still see the
    // button as pressed.
    if (IsPressed) OnClick(touch);
  } catch (const std::exception& e) {
    engine::Log::Exception(engine::Str("[Button] ", e.what()));
  } catch (...) {
    engine::Log::Exception("[Button] unknown exception");
  }
  Control::Unpress(touch);
}

void Button::ActiveComponents(engine::Transform* node, bool isActive) {
  if (node) node->gameObject()->SetActive(isActive);
}

bool Button::HoverOver(Button* prevHover) {
  // The flag limits the event to once per hover: repeated calls stay silent until HoverOut resets
  // it.
  if (!_isHoverOver) {
    OnHoverOver.Raise();
    _isHoverOver = true;
  }
  bool result = prevHover == this;
  Button* parent = _parentUiItem.Get();
  if (parent && parent->isHoverEnabled) result = parent->HoverOver(prevHover) || result;
  return result;
}

void Button::HoverOut(Button* currHoverButton) {
  Button* b = this;
  while (b) {
    if (b->_isHoverOver) {
      b->OnHoverOut.Raise();
      b->_isHoverOver = false;
    }
    Button* parent = b->_parentUiItem.Get();
    if (!parent || !parent->isHoverEnabled) return;
    if (currHoverButton && (currHoverButton == parent || parent->CheckIsUIItemChildOfMe(currHoverButton)))
      return;
    b = parent;
  }
}

bool Button::CheckIsUIItemChildOfMe(Button* uiItem) const {
  // The search begins at the parent of uiItem, so a button is not its own child, and null gives
  // false.
  for (Button* b = uiItem ? uiItem->_parentUiItem.Get() : nullptr; b; b = b->_parentUiItem.Get())
    if (b == this) return true;
  return false;
}

}  // namespace Tarnwick::UI
