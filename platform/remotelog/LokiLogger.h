#pragma once
// Pushes the game's warnings and errors to the log server named by the build's settings.

class LokiLogger {
 public:
  // Switches the push on; called once by the loading page.
  static void Init();
};
