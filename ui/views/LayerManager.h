#pragma once
// The engine layer numbers of the page, popup and message-box layers, from the
// configuration asset "Config/LayerManager".
#include <memory>

#include "ui/views/Type.h"

namespace Tarnwick::UI {

class LayerManager {
 public:
  static constexpr const char* AssetPath = "Config/LayerManager";
  static constexpr const char* TagManagerPath = "ProjectSettings/TagManager.asset";

  int _page = 0;
  int _popup = 0;
  int _messageBox = 0;

  // Loaded on first use; an empty asset (all layers 0) and an error when it is missing.
  static LayerManager& Instance();
  static int Page() { return Instance()._page; }
  static int Popup() { return Instance()._popup; }
  static int MessageBox() { return Instance()._messageBox; }
  static int MessageBoxBox() { return MessageBox(); }
  // The layer of a view type's stack; -1 for any other type.
  static int GetLayer(const Type& type);
  template <typename T>
  static int GetLayer() {
    return GetLayer(Type::Of<T>());
  }
  // Forgets the loaded asset (tests, and a changed asset folder).
  static void Reset();
};

}  // namespace Tarnwick::UI
