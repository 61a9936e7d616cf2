#pragma once
// Photographs the first scenes of the game, "Splash" with the splash screen and "Main" beside it.
#include <string>
#include <vector>

#include "engine/Application.h"

// Starts the game headless on its splash, drawn offscreen at config's screen size, and
// writes "<dir>/splash-<T>.png" at each time T (seconds after the start, sorted), then
// shuts down. Prints each path ("shot: PATH"); 0 when every shot was written, else 2.
int RunSplashShots(engine::AppConfig config, const std::vector<double>& times, const std::string& dir);
