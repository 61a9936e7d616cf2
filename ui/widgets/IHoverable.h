#pragma once
// Drop targets a drag element passes over and is released on.

namespace Tarnwick::UI {

class IHoverable {
 public:
  virtual ~IHoverable() = default;
  virtual void OnHoverEnter() = 0;
  virtual void OnHoverOver() = 0;
  virtual void OnHoverExit() = 0;
};

// The framework never calls Adopt; a drag element's OnDroppedOver hands itself over.
template <typename TElement>
class IDropContainer : public IHoverable {
 public:
  virtual bool Adopt(TElement dragElement) = 0;
};

template <typename TModel>
class IDataDropContainer : public IHoverable {
 public:
  virtual bool Adopt(TModel data) = 0;
};

}  // namespace Tarnwick::UI
