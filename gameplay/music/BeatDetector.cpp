#include "gameplay/music/BeatDetector.h"

#include <cmath>

#include "engine/Template.h"

engine::Event<float> BeatDetector::OnBeat("BeatDetector.OnBeat");

void RegisterBeatDetector() {
  engine::ComponentRegistry::Register<BeatDetector>("BeatDetector");
}

void BeatDetector::OnAudioFilterRead(float* data, int frames, int channels, int) {
  if (channels <= 0) return;
  float s = Smooth[1];
  for (int i = 0; i < frames; ++i) {
    s = 0.01f * std::fabs(data[static_cast<size_t>(i) * channels]) + 0.99f * s;
  }
  // Flush the tail of a decay to 0: denormal floats are slow on the audio thread.
  if (s < 1e-20f) s = 0.0f;
  Smooth[0] = s;
  Smooth[1] = s;
  amp.store(7.0f * s, std::memory_order_relaxed);
}

void BeatDetector::Update() {
  if (!OnBeat.Empty()) OnBeat.Raise(amp.load(std::memory_order_relaxed) * 0.25f);
}
