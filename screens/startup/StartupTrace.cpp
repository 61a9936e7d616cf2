#include "screens/startup/StartupTrace.h"

#include <chrono>

namespace Tarnwick::StartupTrace {

std::function<void(const std::string&)> Hook;

namespace {
// Set while the program loads, before main: the nearest this game gets to its start.
const std::chrono::steady_clock::time_point gLoaded = std::chrono::steady_clock::now();
}  // namespace

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - gLoaded).count();
}

}  // namespace Tarnwick::StartupTrace
