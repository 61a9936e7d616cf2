#pragma once
// The 32 object layers, their names and masks.
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unnamed
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string> names);
  static void SetLayerName(int layer, const std::string& name);
};

}  // namespace engine
