/*
 * Lights a grid of cells from the music's spectrum. Start looks up the cell renderers once; Update
 * then averages the spectrum into bands and switches the cells of the matching columns. Cells that
 * Start did not find stay null and are skipped, so a smaller grid works too.
 */
#include "gameplay/music/AudioProcessor.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"

void RegisterAudioProcessor() {
  engine::ComponentRegistry::Register<AudioProcessor>(
      "AudioProcessor", [](engine::FieldTable<AudioProcessor>& f) {
        f.Field("samples", &AudioProcessor::samples)
            .Field("BandCount", &AudioProcessor::BandCount)
            .Field("sensibility", &AudioProcessor::sensibility)
            .Field("offset", &AudioProcessor::offset);
      });
}

void AudioProcessor::Start() {
  // Column i is direct child i; its cells are the renderers of that child's first five children.
  engine::Transform* t = transform();
  for (int i = 0; i < std::min(t->childCount(), kColumns); ++i) {
    engine::Transform* column = t->GetChild(i);
    for (int j = 0; j < std::min(column->childCount(), 5); ++j)
      Sprites[static_cast<size_t>(i)][static_cast<size_t>(j)] =
          column->GetChild(j)->gameObject()->GetComponent<engine::Renderer>();
  }
}

void AudioProcessor::Update() {
  if (!enabledDisplay || samples.empty() || BandCount <= 0) return;
  engine::AudioListener::GetSpectrumData(samples, 0);
  const float dt = engine::Time::deltaTime();
  // Whole division: 100 samples in 16 bands give 6 bins each, and the last 4 are left out. Fewer
  // samples than bands give 0, which would divide by zero below, hence the return.
  const int binsPerBand = static_cast<int>(samples.size()) / BandCount;
  if (binsPerBand <= 0) return;
  // The band layout is ours to choose: BandCount equal bands into consecutive columns.
  for (int band = 0; band < BandCount && band < kColumns; ++band) {
    float sum = 0;
    for (int b = band * binsPerBand; b < (band + 1) * binsPerBand; ++b) {
      const float i = static_cast<float>(b);
      // The weight grows with the bin, and the clamp limits what one strong bin can add: at 0.02,
      // bin 0 adds 1, bin 10 adds 3 and bin 30 adds 8 instead of 19.
      sum += std::clamp((i * i + 50) * samples[static_cast<size_t>(b)], 0.0f, 8.0f);
    }
    const float level = std::exp(-sensibility * dt) * (sum / static_cast<float>(binsPerBand));
    auto& column = bands[static_cast<size_t>(band)];
    for (int k = 0; k < 6; ++k) {
      column[static_cast<size_t>(k)] = static_cast<float>(k) <= level;
      if (band > 40) continue;
      // Six steps share five cells: steps 0 and 1 both write cell 0 and step 1 comes last, so that
      // cell needs a level of 1. A level of 2.6 lights cells 0 and 1.
      const int j = k <= 1 ? 0 : k - 1;
      engine::Renderer* cell = Sprites[static_cast<size_t>(band)][static_cast<size_t>(j)].Get();
      if (cell && cell->gameObject()->name() != "empty") cell->SetEnabled(column[static_cast<size_t>(k)]);
    }
  }
}
