#pragma once
// A control whose release after an undragged press is a click. Every click is also
// reported through StaticClick, after the button's own handlers.
#include <vector>

#include "engine/Event.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"
#include "ui/core/Control.h"

namespace Tarnwick::UI {

class Button : public Core::Control {
 public:
  static engine::Event<Button*> StaticClick;

  engine::Handle<engine::Transform> _container;
  bool isHoverEnabled = false;
  std::vector<engine::Handle<engine::Transform>> editorExtraBounds;
  std::vector<engine::Handle<engine::Transform>> editorIgnoreBounds;

  engine::Event<> Click{"Button.Click"};
  // Handlers run at the next click only.
  engine::Event<> ClickOnce{"Button.ClickOnce"};
  engine::Event<> OnHoverOver{"Button.OnHoverOver"};
  engine::Event<> OnHoverOut{"Button.OnHoverOut"};

  bool HasClickHandler() const { return !Click.Empty(); }
  engine::Transform* ContentContainer() const { return _container.Get(); }
  // The toolkit sprite on the button's object, found on first use.
  engine::SpriteBase* CurrentSprite();

  void OnClick(const InputTouch& touch);
  void Unpress(const InputTouch& touch) override;

  void SetVisible(bool isVisible) { ActiveComponents(transform(), isVisible); }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  static void ActiveComponents(engine::Transform* node, bool isActive);

  // Hover is not driven by the input pump; kept for pointer devices.
  bool HoverOver(Button* prevHover);
  void HoverOut(Button* currHoverButton);
  bool CheckIsUIItemChildOfMe(Button* uiItem) const;

  const char* TypeName() const override { return "Button"; }

 private:
  bool _isHoverOver = false;
  engine::Handle<Button> _parentUiItem;  // the enclosing button for hover
  engine::Handle<engine::SpriteBase> _currentSprite;
};

}  // namespace Tarnwick::UI
