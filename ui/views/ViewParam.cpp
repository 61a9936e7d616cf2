/*
 * Stores the view arguments in a keyed map of std::any. A null map counts as an empty bag: Add
 * creates it, ContainsKey answers false and lookup throws.
 */
#include "ui/views/ViewParam.h"

#include <stdexcept>

namespace Tarnwick::UI {

ViewParam::ViewParam() : _param(std::make_unique<std::map<std::string, std::any>>()) {}

ViewParam::ViewParam(const std::string& key, std::any data) : ViewParam() {
  Add(key, std::move(data));
}

void ViewParam::Add(const std::string& key, std::any data) {
  if (!_param) _param = std::make_unique<std::map<std::string, std::any>>();
  _param->emplace(key, std::move(data));
}

// The reference points into the map; later Add calls leave it valid, since std::map does not move
// its entries and emplace does not overwrite.
const std::any& ViewParam::operator[](const std::string& key) const {
  if (!_param) throw std::out_of_range("The given key '" + key + "' was not present in the view parameters");
  auto it = _param->find(key);
  if (it == _param->end())
    throw std::out_of_range("The given key '" + key + "' was not present in the view parameters");
  return it->second;
}

bool ViewParam::ContainsKey(const std::string& key) const {
  return _param && _param->count(key) > 0;
}

}  // namespace Tarnwick::UI
