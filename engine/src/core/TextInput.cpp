/*
 * Buffers typed text in process-wide state between Start and Stop, both of which discard what is
 * pending; text injected while inactive is dropped, and Take hands over the buffer and leaves it
 * empty.
 */
#include "engine/TextInput.h"

#include <SDL.h>

namespace engine {

namespace {
struct State {
  bool active = false;
  std::string pending;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void TextInput::Start() {
  S().active = true;
  S().pending.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void TextInput::Stop() {
  S().active = false;
  S().pending.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool TextInput::IsActive() {
  return S().active;
}

void TextInput::InjectText(const std::string& text) {
  if (S().active) S().pending += text;
}

std::string TextInput::Take() {
  std::string out;
  out.swap(S().pending);
  return out;
}

}  // namespace engine
