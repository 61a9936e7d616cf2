// links: engine_audio engine_core
// Decoding a level's soundtrack (Ogg Vorbis, 72 s of stereo at 44.1 kHz) from memory
// into a clip, as the level loader does once per level.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

std::vector<uint8_t> ReadAsset(const std::string& path) {
  std::ifstream in(std::string(RR_ASSETS_DIR) + "/" + path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void BM_DecodeLevelSoundtrack(benchmark::State& state) {
  const std::vector<uint8_t> bytes = ReadAsset("Music/Levels/Hell/1.ogg");
  if (bytes.empty()) {
    state.SkipWithError("level 1 soundtrack missing");
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    auto clip = engine::audio::AudioClip::FromMemory(bytes.data(), bytes.size(), "1.ogg");
    if (!clip) {
      state.SkipWithError("did not decode");
      return;
    }
    frames = clip->samples();
    benchmark::DoNotOptimize(clip);
  }
  state.counters["audio_s"] = static_cast<double>(frames) / 44100.0;
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(frames) / 44100.0,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DecodeLevelSoundtrack)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
