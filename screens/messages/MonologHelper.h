#pragma once
// The monolog most screens need: no rewarded video is available just now.
#include <functional>

class MonologHelper {
 public:
  static void ShowNotAvailableMonolog();
  // onClose runs once the monolog has closed.
  static void ShowNotAvailableMonolog(std::function<void()> onClose);
};
