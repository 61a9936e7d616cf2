#pragma once
#include <string>
#include <vector>

namespace Tarnwick::Extensions::System {

class StringExtensions {
 public:
  // Removes every occurrence of each string of cut, one after another in order.
  static std::string Cut(std::string str, const std::vector<std::string>& cut) {
    for (const std::string& c : cut) {
      if (c.empty()) continue;
      for (size_t at = str.find(c); at != std::string::npos; at = str.find(c, at)) str.erase(at, c.size());
    }
    return str;
  }
};

class TypeExtensions {
 public:
  // True when the object's type implements (derives from) Interface.
  template <typename Interface, typename T>
  static bool ImplementsInterface(const T* object) {
    return dynamic_cast<const Interface*>(object) != nullptr;
  }
};

}  // namespace Tarnwick::Extensions::System
