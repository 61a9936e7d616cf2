#pragma once
// The "Splash" scene's first look: the game's logo and its runner on a dark backdrop.

// Installs the render system and registers the scene builder under "Splash".
void RegisterSplashScene();
