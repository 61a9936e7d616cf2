#pragma once
// Runs one behaviour hook and logs what it throws, naming the object and the hook,
// so one faulty component never stops the frame.
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::detail {

template <typename F>
void CallHook(Behaviour* b, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(Str("Exception in ", b->gameObject() ? b->gameObject()->name() : std::string("?"), ".",
                       hook, ": ", e.what()));
  } catch (...) {
    Log::Exception(
        Str("Exception in ", b->gameObject() ? b->gameObject()->name() : std::string("?"), ".", hook));
  }
}

}  // namespace engine::detail
