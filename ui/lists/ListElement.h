#pragma once
// One cell of a list view, taken from the pool and given back to it.
#include "engine/Object.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

namespace Tarnwick::UI {

class ListView;

class ListElement : public Element, public virtual IRecyclable {
 public:
  engine::Vector2 _size;
  bool _useAutoSize = true;
  // The owning list, set when the element is added.
  engine::Handle<UI::ListView> ListView;

  // Auto size: the cached bounds' x and y; otherwise _size scaled by the local scale.
  engine::Vector2 Size() override;
  // Stores the size and turns auto size off.
  void SetSize(engine::Vector2 size) override;

  const char* TypeName() const override { return "ListElement"; }
};

// A cell showing one datum. (C++ cannot give a class and a class template one name.)
template <typename T>
class ListElementOf : public ListElement {
 public:
  const T& Data() const { return _data; }
  void SetData(T data, bool asFloating) {
    _data = std::move(data);
    OnSetData(_data, asFloating);
  }

 protected:
  virtual void OnSetData(const T& data, bool asFloating) = 0;

 private:
  T _data{};
};

}  // namespace Tarnwick::UI
