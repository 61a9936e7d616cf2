#pragma once
// The game's message-box base: boxes appear and go at once, with no animation.
#include "ui/views/BaseMessageBox.h"

namespace Tarnwick::UI {

class MessageBox : public BaseMessageBox {
 public:
  // Load hook (before the first scene): the message-box types and their template paths.
  static void Initialization();

 protected:
  void PlayAnimationOpen(View* previousView) override;
  void PlayAnimationClose(View* nextView) override;
};

}  // namespace Tarnwick::UI
