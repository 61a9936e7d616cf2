#pragma once
// Fills every layer's hook table with the layers above it: core's with the music manager
// and the localization module, the meta-game's and gameplay's with the game page. The
// application and the level harness call it at start-up; calling it again changes nothing.
void ConnectLayers();
