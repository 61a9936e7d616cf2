#pragma once
// A bar display of the music's spectrum: columns of five cells lit up to each band's level.
// Nothing else in the game refers to it; a template may carry it.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Renderer.h"

class AudioProcessor : public engine::Behaviour {
 public:
  static constexpr int kColumns = 42;

  std::vector<float> samples;  // the spectrum buffer; its length comes from the template
  std::array<std::array<engine::Handle<engine::Renderer>, 5>, kColumns> Sprites{};
  float Scale = 0;
  int BandCount = 16;
  std::array<std::array<bool, 6>, kColumns> bands{};
  float sensibility = 8;
  float offset = 8;
  // False while the display is invisible to every camera.
  bool enabledDisplay = true;

  void Start() override;
  void Update() override;
  void OnBecameVisible() override { enabledDisplay = true; }
  void OnBecameInvisible() override { enabledDisplay = false; }
};
