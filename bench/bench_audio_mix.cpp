// links: engine_audio engine_core
// The mixer's cost and its clock: the menu music at pitch 0.7 plus three sound effects,
// mixed in pull mode per 1024-frame buffer (as a share of one core), and, with the SDL
// device running on the dummy driver, how far the music position the main thread reads
// trails the samples the audio thread has actually mixed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFilter.h"
#include "engine/audio/Mixer.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using engine::audio::Mixer;
using engine::audio::Voice;

constexpr int kBuffer = 1024;
constexpr double kBufferSeconds = static_cast<double>(kBuffer) / Mixer::kSampleRate;  // 23.2 ms

AudioClipPtr Clip(const std::string& resource) {
  return AudioClip::Load(std::string(RR_ASSETS_DIR) + "/" + resource + ".ogg");
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Setup {
  Voice music;
  std::vector<Voice> effects;
};

// The game's shape: music on one voice through a music group, effects on three more
// through an effects group. Effects loop so all three sound in every buffer measured.
bool Start(Mixer& mixer, Setup& s, float pitch) {
  AudioClipPtr menu = Clip("Music/MenuMusic");
  const char* sounds[] = {"Sounds/CLICK_POSITIVE", "Sounds/COINS_FLY", "Sounds/DEATH"};
  if (!menu) return false;
  auto* musicGroup = mixer.CreateGroup("Music", "MusicVolume");
  auto* sfxGroup = mixer.CreateGroup("SFX", "SFXVolume");
  s.music = mixer.CreateVoice();
  s.music.SetClip(menu);
  s.music.SetLoop(true);
  s.music.SetPitch(pitch);
  s.music.SetOutputGroup(musicGroup);
  s.music.Play();
  for (const char* name : sounds) {
    AudioClipPtr clip = Clip(name);
    if (!clip) return false;
    Voice v = mixer.CreateVoice();
    v.SetClip(clip);
    v.SetLoop(true);
    v.SetOutputGroup(sfxGroup);
    v.Play();
    s.effects.push_back(v);
  }
  return true;
}

void BM_MixMusicAndThreeEffects(benchmark::State& state) {
  Mixer mixer;
  Setup s;
  if (!Start(mixer, s, 0.7f)) {
    state.SkipWithError("clips did not load");
    return;
  }
  std::vector<float> out(static_cast<size_t>(kBuffer) * Mixer::kChannels);
  mixer.Mix(out.data(), kBuffer);  // the first commands are taken outside the measurement
  const double cpuStart = ThreadCpuSeconds();
  for (auto _ : state) {
    mixer.Mix(out.data(), kBuffer);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  const double cpuPerBuffer = (ThreadCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
  state.counters["buffer_ms_of_audio"] = kBufferSeconds * 1000.0;
  // CPU seconds per buffer over the seconds of audio it holds.
  state.counters["core_share_pct"] = 100.0 * cpuPerBuffer / kBufferSeconds;
  state.counters["playing"] =
      s.music.isPlaying() +
      std::count_if(s.effects.begin(), s.effects.end(), [](const Voice& v) { return v.isPlaying(); });
}
BENCHMARK(BM_MixMusicAndThreeEffects)->Unit(benchmark::kMicrosecond);

// Counts, on the audio thread, the frames the music voice has delivered.
class FrameCounter : public engine::audio::AudioFilter {
 public:
  void OnAudioFilterRead(float*, int frames, int, int) override {
    frames_.fetch_add(frames, std::memory_order_release);
  }
  int64_t frames() const { return frames_.load(std::memory_order_acquire); }

 private:
  std::atomic<int64_t> frames_{0};
};

// range(0): music pitch in percent. Polls the position from the main thread every
// 0.5 ms for two seconds of playback. Gaps are in output frames: how far the music
// position (clip frames, turned into output frames by rate and pitch) trails what the tap
// on the music voice saw mixed, and what the mixer's own frame count says.
void BM_DevicePositionGap(benchmark::State& state) {
  const float pitch = static_cast<float>(state.range(0)) / 100.0f;
  for (auto _ : state) {
    Mixer mixer;
    if (!mixer.OpenDevice()) {
      state.SkipWithError("no audio device (SDL_AUDIODRIVER=dummy expected)");
      return;
    }
    Setup s;
    if (!Start(mixer, s, pitch)) {
      state.SkipWithError("clips did not load");
      return;
    }
    FrameCounter counter;
    s.music.SetFilter(&counter);
    // Wait until the voice is under way, then measure from there.
    while (counter.frames() < 2 * kBuffer) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double startPos = static_cast<double>(s.music.timeSamples());
    const double rateRatio = static_cast<double>(Mixer::kSampleRate) / s.music.clip()->frequency();
    const int64_t startTap = counter.frames();
    const int64_t startMixed = mixer.framesMixed();

    // Raw differences carry an unknown constant: the start may itself fall inside a block.
    // Mixing a block takes a small part of its 23 ms, so most reads fall between blocks:
    // the most common difference is the true zero.
    std::vector<double> tapDiffs, mixedDiffs;
    int torn = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until) {
      const int64_t tap = counter.frames();
      const int64_t mixedBefore = mixer.framesMixed();
      const double pos = static_cast<double>(s.music.timeSamples());
      const int64_t mixed = mixer.framesMixed();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      // A block published between the two reads of the count tears the snapshot.
      if (mixed != mixedBefore) {
        ++torn;
        continue;
      }
      const double posFrames = (pos - startPos) * rateRatio / pitch;  // output frames it covers
      tapDiffs.push_back(static_cast<double>(tap - startTap) - posFrames);
      mixedDiffs.push_back(static_cast<double>(mixed - startMixed) - posFrames);
    }
    if (const char* d = SDL_GetCurrentAudioDriver()) state.SetLabel(std::string("driver ") + d);
    s.music.SetFilter(nullptr);
    mixer.CloseDevice();
    auto report = [&](const std::vector<double>& diffs, const std::string& name) {
      std::map<int64_t, int> counts;
      for (double d : diffs) ++counts[std::llround(d)];
      const double zero =
          static_cast<double>(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                              })->first);
      double maxGap = 0, sum = 0;
      int behind = 0;
      for (double d : diffs) {
        maxGap = std::max(maxGap, d - zero);
        sum += d - zero;
        behind += d - zero > 2.0;  // beyond the rounding of a pitched position
      }
      state.counters[name + "_max_frames"] = maxGap;
      state.counters[name + "_mean_frames"] = sum / static_cast<double>(diffs.size());
      state.counters[name + "_reads_behind_pct"] = 100.0 * behind / static_cast<double>(diffs.size());
    };
    report(tapDiffs, "gap_vs_tap");
    report(mixedDiffs, "gap_vs_mixed");
    state.counters["torn_reads"] = torn;
    state.counters["reads"] = static_cast<double>(tapDiffs.size());
  }
}
BENCHMARK(BM_DevicePositionGap)
    ->Arg(100)
    ->Arg(70)
    ->ArgName("pitch_pct")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
