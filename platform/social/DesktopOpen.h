#pragma once
// Hands a file or a link to the desktop's own handler (xdg-open), started directly with
// no shell, so the target, whatever it holds, is one argument and nothing else.
#include <string>

// Returns at once; the handler is reaped aside. False with the reason when it can't start.
bool OpenWithDesktopHandler(const std::string& target, std::string& error);
