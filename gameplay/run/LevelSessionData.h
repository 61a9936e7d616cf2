#pragma once
// How often one level was loaded, started and completed in this process.
#include <string>

class LevelSessionData {
 public:
  int Starts = 0;
  int Attempts = 0;
  bool IsCompleted = false;

  // "Starts: 2, attempts 5, complete True"
  std::string ToString() const;
};
