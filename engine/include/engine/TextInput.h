#pragma once
// Typed text for the one text field being edited: SDL text input stands in for a phone's
// on-screen keyboard. The window's event pump hands SDL_TEXTINPUT text to InjectText;
// scripts and tests may do the same.
#include <string>

namespace engine {

class TextInput {
 public:
  // Starts or stops the platform's text input (SDL_StartTextInput when a window exists).
  static void Start();
  static void Stop();
  static bool IsActive();
  // UTF-8 text typed since the last Take; dropped while text input is off.
  static void InjectText(const std::string& text);
  static std::string Take();
};

}  // namespace engine
