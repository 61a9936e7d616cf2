#pragma once
// The engine layers the game code tests or assigns, and the level's collision setup.

class LayerHelper {
 public:
  static constexpr int Default = 0;
  static constexpr int Character = 9;
  static constexpr int Popup = 13;
  static constexpr int MessageBox = 16;
  static constexpr int Tutorial = 19;

  // Layers the level content uses besides the five above.
  static constexpr int NoJump = 4;            // solid, but the ground ray never sees it
  static constexpr int Ground = 8;            // tile-map collision; never 4, or no jump would work
  static constexpr int LevelObjects = 10;     // triggers: finish, killers, checkpoints, pick-ups
  static constexpr int LevelBackground = 11;  // drawn by the level camera only, never collides

  // Names the layers and sets which pairs collide. Runs once before the first scene;
  // safe to call again.
  static void SetupLayers();
};
