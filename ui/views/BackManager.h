#pragma once
// Decides what a back request (the back key polled by every open view, a close button, a
// dialog button) closes: the topmost layer answers first, and nothing but a message box
// closes while the game holds the lock.
namespace Tarnwick::UI {

class View;

class BackManager {
 public:
  // While true, popups and pages ignore back requests; message boxes do not.
  static bool IsLocked;

  static void Back(View* instigator);
  // No message box queued and no popup stacked: the page takes input.
  static bool PageLayerActive();
  // No message box queued.
  static bool PopupLayerActive();
  static bool IsEmpty();
};

}  // namespace Tarnwick::UI
