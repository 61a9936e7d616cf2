#pragma once
// The "Splash" scene's first look: the game's logo and its runner on a dark backdrop.

// Installs the render system and registers the scene builder under "Splash".
void RegisterSplashScene();

#include <string>
#include <vector>

#include "engine/Application.h"

// Starts the game headless on its splash, drawn offscreen at config's screen size, and
// writes "<dir>/splash-<T>.png" at each time T (seconds after the start, sorted), then
// shuts down. Prints each path ("shot: PATH"); 0 when every shot was written, else 2.
int RunSplashShots(engine::AppConfig config, const std::vector<double>& times, const std::string& dir);
