#pragma once
// Fills every layer's hook table with the layers above it: core's with the music manager
// and the localization module, the meta-game's and gameplay's with the game page. The
// application and the level harness call it at start-up; calling it again changes nothing.
void ConnectLayers();

// The whole game as the program sets it up before it starts: the engine's modules, every
// component, core's load hooks and the layers' hooks.
void InstallGame();
// The start-up's scenes (the splash and "Main", which holds the views' camera) and the
// renderer they draw with.
void InstallStartupScenes();
