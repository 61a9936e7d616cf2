#pragma once
// The start-up's steps as they run: the splash and the loading page name each step just
// before it runs ("Splash.LoadMain", "PlayerData.Init", "Loading.Recycler.PrePool", ...),
// so a recorder can check their order. Empty by default.
#include <functional>
#include <string>

namespace Tarnwick::StartupTrace {

extern std::function<void(const std::string&)> Hook;

// Wall-clock seconds since the program was loaded.
double WallSeconds();

inline void Step(const char* name) {
  if (Hook) Hook(name);
}

}  // namespace Tarnwick::StartupTrace
