#include "engine/Messages.h"

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {
namespace {
std::map<std::string, std::vector<Messages::Handler>>& Table() {
  static std::map<std::string, std::vector<Messages::Handler>> t;
  return t;
}
}  // namespace

void Messages::Add(const std::string& name, Handler handler) {
  Table()[name].push_back(std::move(handler));
}

int Messages::Dispatch(Component& c, const std::string& name, const MessageArg& arg) {
  auto it = Table().find(name);
  if (it == Table().end()) return 0;
  // The first registration that fits the component's type answers (a base's method
  // pointer still dispatches virtually to the override).
  for (auto& h : it->second) {
    try {
      if (h(c, arg)) return 1;
    } catch (const std::exception& e) {
      Log::Exception(Str("Message ", name, " threw: ", e.what()));
      return 1;
    }
  }
  return 0;
}

}  // namespace engine
