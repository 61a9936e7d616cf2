#pragma once
// Marker interfaces the view stacks test on a type, and the kind tags of the three stack
// bases, so a type's layer is known without an instance.

namespace Tarnwick::UI {

// Pages that are never stacked: the main page (the implicit bottom) and the loading page.
class ISystemPage {
 public:
  virtual ~ISystemPage() = default;
};
class ILoadingPage : public virtual ISystemPage {};
class IMainPage : public virtual ISystemPage {};

// A message-box type queued at most once at a time.
class ISingleMessageBox {
 public:
  virtual ~ISingleMessageBox() = default;
};

struct PageKind {};
struct PopupKind {};
struct MessageBoxKind {};

}  // namespace Tarnwick::UI
