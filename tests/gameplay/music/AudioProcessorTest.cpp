// The spectrum display: a tone lights the columns of its band, silence lights nothing but
// the bottom cell, and cells named "empty" are never touched.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/music/AudioProcessor.h"
#include "support/TestSupport.h"

namespace {

engine::audio::AudioClipPtr Tone(float hz) {
  std::vector<float> pcm(44100 * 2 * 2);
  for (size_t i = 0; i < pcm.size() / 2; ++i) {
    float v = 0.8f * std::sin(2 * 3.14159265f * hz * static_cast<float>(i) / 44100);
    pcm[2 * i] = pcm[2 * i + 1] = v;
  }
  return engine::audio::AudioClip::Create("tone", 2, 44100, std::move(pcm));
}

AudioProcessor* MakeDisplay() {
  auto* g = engine::GameObject::Create("Spectrum");
  for (int c = 0; c < 16; ++c) {
    auto* column = engine::GameObject::Create("Column", g->transform());
    for (int j = 0; j < 5; ++j)
      engine::GameObject::Create(c == 3 && j == 2 ? "empty" : "Cell", column->transform())
          ->AddComponent<engine::Renderer>();
  }
  auto* p = g->AddComponent<AudioProcessor>();
  p->samples.resize(256);
  return p;
}

int LitCells(AudioProcessor* p, int column) {
  int n = 0;
  for (auto& cell : p->Sprites[static_cast<size_t>(column)])
    if (cell && cell->enabled()) ++n;
  return n;
}

TEST(AudioProcessor, SpectrumPeaksAtTheToneAndTheDisplayFollowsIt) {
  testing_support::HeadlessApp app;
  auto* src = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
  engine::AudioListener::mixer();
  // 256 bins over 22050 Hz: about 86 Hz a bin; a 1 kHz tone lands near bin 11.6.
  src->SetClip(Tone(1000));
  src->SetLoop(true);
  src->Play();
  AudioProcessor* display = MakeDisplay();
  app.Step(20);
  std::vector<float> spectrum(256);
  engine::AudioListener::GetSpectrumData(spectrum, 0);
  size_t peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
  EXPECT_NEAR(static_cast<double>(peak), 1000.0 / (22050.0 / 256), 1.5);
  // The tone's band (16 bins a band: band 0) reaches level 1; the top band stays at 0.
  EXPECT_TRUE(display->bands[0][1]);
  EXPECT_FALSE(display->bands[15][1]);
  EXPECT_EQ(LitCells(display, 0), 1);  // levels 0 and 1 share the bottom cell
  EXPECT_TRUE(display->Sprites[15][1] && !display->Sprites[15][1]->enabled());

  src->Stop();
  app.Step(20);
  EXPECT_FALSE(display->bands[0][1]);
  EXPECT_TRUE(display->bands[0][0]);  // level 0 is always reached
  // Column 3's "empty" cell kept its state whatever the level did.
  EXPECT_TRUE(display->Sprites[3][2]->enabled());
}

}  // namespace
