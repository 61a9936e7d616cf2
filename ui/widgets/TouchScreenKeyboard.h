#pragma once
// The platform's on-screen keyboard as the input field sees it: opened with a text, a kind
// and a character limit; it collects typed text and reports done (Return) or cancelled
// (Escape). On the desktop it runs on SDL text input.
#include <string>

namespace Tarnwick::UI {

enum class TouchScreenKeyboardType {
  Default = 0,
  ASCIICapable = 1,
  NumbersAndPunctuation = 2,
  NumberPad = 4,
  EmailAddress = 7
};

class TouchScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled };

  TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type);
  ~TouchScreenKeyboard();
  TouchScreenKeyboard(const TouchScreenKeyboard&) = delete;
  TouchScreenKeyboard& operator=(const TouchScreenKeyboard&) = delete;

  std::string text;
  int characterLimit = 0;  // 0: none
  TouchScreenKeyboardType type;

  Status status() const { return _status; }
  // Takes this frame's typed text (cut at the limit, counted in characters) and keys.
  void Poll();
  void Close();

 private:
  Status _status = Status::Visible;
  bool _open = true;
};

// Number of UTF-8 characters in s.
size_t Utf8Length(const std::string& s);
// s without its last UTF-8 character.
std::string Utf8DropLast(const std::string& s);

}  // namespace Tarnwick::UI
