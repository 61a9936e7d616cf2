/*
 * Gives a list cell its size, either measured from the cached bounds or set by hand.
 */
#include "ui/lists/ListElement.h"

#include "engine/Template.h"
#include "engine/Transform.h"

namespace Tarnwick::UI {

void RegisterListElement() {
  engine::ComponentRegistry::Register<ListElement>("ListElement", [](engine::FieldTable<ListElement>& t) {
    t.Field("_size", &ListElement::_size).Field("_useAutoSize", &ListElement::_useAutoSize);
  });
}

engine::Vector2 ListElement::Size() {
  if (_useAutoSize) return Element::Size();
  engine::Vector3 s = transform()->localScale();
  return {_size.x * s.x, _size.y * s.y};
}

// The size is stored before scaling: after SetSize({100, 40}), a cell with local scale 0.5 reports
// {50, 20}.
void ListElement::SetSize(engine::Vector2 size) {
  _size = size;
  _useAutoSize = false;
}

}  // namespace Tarnwick::UI
