#pragma once
// The argument bag a view is opened with: untyped values by key and four callbacks that
// popups and message boxes invoke at the points of their cycle (pages never do).
#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace Tarnwick::UI {

class ViewParam {
 public:
  engine::Event<> Open{"ViewParam.Open"};
  engine::Event<> Opened{"ViewParam.Opened"};
  engine::Event<> Close{"ViewParam.Close"};
  engine::Event<> Closed{"ViewParam.Closed"};

  ViewParam();
  ViewParam(const std::string& key, std::any data);

  // A key already present keeps its first value.
  void Add(const std::string& key, std::any data);
  // A missing key throws std::out_of_range; optional keys are tested with ContainsKey.
  const std::any& operator[](const std::string& key) const;
  bool ContainsKey(const std::string& key) const;
  // The value as T; throws std::bad_any_cast on a value of another type.
  template <typename T>
  T Get(const std::string& key) const {
    return std::any_cast<T>((*this)[key]);
  }

 private:
  std::unique_ptr<std::map<std::string, std::any>> _param;
};

using ViewParamPtr = std::shared_ptr<ViewParam>;

inline ViewParamPtr MakeViewParam() {
  return std::make_shared<ViewParam>();
}
inline ViewParamPtr MakeViewParam(const std::string& key, std::any data) {
  return std::make_shared<ViewParam>(key, std::move(data));
}

}  // namespace Tarnwick::UI
