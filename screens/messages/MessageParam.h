#pragma once
// Reading an optional key of a message box's parameter set. A value of the wrong type is
// the caller's mistake: it is logged and the key counts as absent, so one bad call does
// not take the box down.
#include <any>
#include <string>

#include "engine/Log.h"
#include "ui/views/ViewParam.h"

namespace MessageParam {

template <typename T>
bool Read(const Tarnwick::UI::ViewParam& param, const char* key, T& out, const char* box) {
  if (!param.ContainsKey(key)) return false;
  if (const T* value = std::any_cast<T>(&param[key])) {
    out = *value;
    return true;
  }
  engine::Log::Error(engine::Str("[", box, "] The value of \"", key, "\" has the wrong type"));
  return false;
}

}  // namespace MessageParam
