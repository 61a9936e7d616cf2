/*
 * Builds one set of three layer numbers from a JSON asset on first use and maps a view type to one
 * of them. The header's static getters go through Instance(), so the first layer asked for
 * triggers the load. Reset() drops the set, and the next call loads it again.
 */
#include "ui/views/LayerManager.h"

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Tarnwick::UI {

namespace {
std::unique_ptr<LayerManager>& Slot() {
  static std::unique_ptr<LayerManager> instance;
  return instance;
}

// {"_page": 0, "_popup": 13, "_messageBox": 16}; a missing or mistyped entry stays 0.
void ReadLayer(const engine::JsonAsset& asset, const char* key, int& out) {
  const auto& j = asset.json;
  if (!j.is_object() || !j.contains(key)) return;
  if (j[key].is_number_integer())
    out = j[key].get<int>();
  else
    engine::Log::Error(engine::Str("[LayerManager] ", asset.file, ": ", key, " is not a whole number"));
}
}  // namespace

LayerManager& LayerManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    // Stored before the load is tried, so a missing asset is reported once and later calls return
    // the zero layers without retrying.
    slot = std::make_unique<LayerManager>();
    if (auto asset = engine::Resources::Load<engine::JsonAsset>(AssetPath)) {
      ReadLayer(*asset, "_page", slot->_page);
      ReadLayer(*asset, "_popup", slot->_popup);
      ReadLayer(*asset, "_messageBox", slot->_messageBox);
    } else {
      engine::Log::Error("Created new LayerManager");
    }
  }
  return *slot;
}

int LayerManager::GetLayer(const Type& type) {
  if (type.IsPage()) return Page();
  if (type.IsPopup()) return Popup();
  if (type.IsMessageBox()) return MessageBox();
  return -1;
}

// References taken from Instance() earlier are dangling after this.
void LayerManager::Reset() {
  Slot().reset();
}

}  // namespace Tarnwick::UI
