/*
 * Typed text is gathered from the engine's text input between construction and Close. Each Poll
 * appends whole UTF-8 characters up to the limit, then lets Return or Escape end the entry; after
 * that, further polls do nothing.
 */
#include "ui/widgets/TouchScreenKeyboard.h"

#include "engine/Input.h"
#include "engine/TextInput.h"

namespace Tarnwick::UI {

size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Utf8DropLast(const std::string& s) {
  if (s.empty()) return s;
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return s.substr(0, i);
}

TouchScreenKeyboard::TouchScreenKeyboard(std::string initial, TouchScreenKeyboardType kind)
    : text(std::move(initial)), type(kind) {
  engine::TextInput::Start();
}

TouchScreenKeyboard::~TouchScreenKeyboard() {
  Close();
}

void TouchScreenKeyboard::Poll() {
  if (!_open || _status != Status::Visible) return;
  std::string typed = engine::TextInput::Take();
  // Take the typed characters one by one so the limit never splits a character.
  size_t i = 0;
  while (i < typed.size()) {
    size_t len = 1;
    while (i + len < typed.size() && (static_cast<unsigned char>(typed[i + len]) & 0xC0) == 0x80) ++len;
    // Reaching the limit drops the rest of the text taken in this poll.
    if (characterLimit > 0 && Utf8Length(text) >= static_cast<size_t>(characterLimit)) break;
    // A single line: line breaks are not text.
    if (typed[i] != '\n' && typed[i] != '\r') text += typed.substr(i, len);
    i += len;
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Return))
    _status = Status::Done;
  else if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
    _status = Status::Canceled;
}

void TouchScreenKeyboard::Close() {
  // The destructor calls Close too; the flag makes text input stop only once per keyboard.
  if (!_open) return;
  _open = false;
  engine::TextInput::Stop();
}

}  // namespace Tarnwick::UI
