/*
 * Owns the process-wide mixer and ties it to the frame loop, the component registry and the
 * resource loaders. The first call to mixer() creates it and registers OnAudioPhase, which tries
 * the output device once and, in frames without one, mixes by frame time and keeps the result.
 * GetSpectrumData turns that kept history into frequency magnitudes. The state is shared through
 * S().
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

struct AudioSystem {
  audio::Mixer* mixer = nullptr;
  bool deviceTried = false;
  std::vector<float> history[2];
};

// In-place radix-2 FFT; n is a power of two.
void Fft(std::vector<std::complex<float>>& a) {
  const size_t n = a.size();
  // Reorders the input by bit-reversed index, which the in-place passes below need. For n = 8,
  // index 1 swaps with 4 and 3 with 6; i < j makes each pair swap once, not back again.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass joins neighbouring transforms of len / 2 into ones of len, with w stepping around
  // the unit circle.
  for (size_t len = 2; len <= n; len <<= 1) {
    const float ang = -2.0f * 3.14159265358979f / static_cast<float>(len);
    const std::complex<float> step(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> w(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}
AudioSystem& S() {
  static AudioSystem s;
  return s;
}

// The last mixed frames of each channel, for the spectrum.
constexpr size_t kHistory = 4096;
// Splits the stereo frames by channel and drops the oldest samples beyond kHistory.
void KeepHistory(AudioSystem& s, const std::vector<float>& interleaved) {
  for (int ch = 0; ch < 2; ++ch) {
    auto& h = s.history[ch];
    for (size_t i = static_cast<size_t>(ch); i < interleaved.size(); i += 2) h.push_back(interleaved[i]);
    if (h.size() > kHistory) h.erase(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(h.size() - kHistory));
  }
}

// Uses s.mixer unchecked: the handler is registered only after mixer() has set it.
void OnAudioPhase() {
  AudioSystem& s = S();
  if (!Application::isHeadless() && !s.deviceTried) {
    // Set before the attempt, so a failed open is not retried every frame.
    s.deviceTried = true;
    s.mixer->OpenDevice();
  }
  // Without a device the frame clock is the audio clock.
  if (!s.mixer->deviceOpen()) {
    s.mixer->MixFor(Time::unscaledDeltaTime());
    KeepHistory(s, s.mixer->output());
  }
}

}  // namespace

void RegisterAudioSource();  // beside the source

void AudioListener::RegisterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  // Loaders must be known before the first template that names a clip is read.
  RegisterLoaders();
  ComponentRegistry::Register<AudioListener>("AudioListener");
  RegisterAudioSource();
}

audio::Mixer& AudioListener::mixer() {
  AudioSystem& s = S();
  if (!s.mixer) {
    // Never deleted: sources destroyed during static teardown must still find it.
    s.mixer = new audio::Mixer();
    Application::AddPhaseHandler(FramePhase::Audio, OnAudioPhase);
    RegisterLoaders();
  }
  return *s.mixer;
}

void AudioListener::GetSpectrumData(std::vector<float>& out, int channel) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (out.size() < 2 || channel < 0 || channel > 1) return;
  // The largest power of two that fits out, at most 2048 so the window fits the history. With 1000
  // entries m is 512, and the rest of out stays 0.
  size_t m = 1;
  while (m * 2 <= out.size() && m * 2 <= kHistory / 2) m *= 2;
  const auto& h = S().history[channel];
  const size_t n = m * 2;  // a window of 2m samples gives m bins
  std::vector<std::complex<float>> a(n);
  for (size_t i = 0; i < n; ++i) {
    // Takes the newest n samples. A shorter history is padded with silence in front: with 100
    // samples and n = 1024, i = 924 reads h[0] and earlier ones give 0.
    size_t from = h.size() >= n ? h.size() - n + i : (i + h.size() >= n ? i + h.size() - n : SIZE_MAX);
    float x = from == SIZE_MAX ? 0.0f : h[from];
    // Triangular window, which softens the cut at both ends; for n = 4 the weights are 0.25, 0.75,
    // 0.75, 0.25.
    float w =
        1.0f - std::fabs((2.0f * static_cast<float>(i) - static_cast<float>(n - 1)) / static_cast<float>(n));
    a[i] = {x * w, 0};
  }
  Fft(a);
  // The window weights add up to m, so dividing by it makes a constant signal of 1 read as 1 in
  // bin 0.
  for (size_t k = 0; k < m; ++k) out[k] = std::abs(a[k]) / static_cast<float>(m);
}

void AudioListener::RegisterLoaders() {
  Resources::RegisterLoader<audio::AudioClip>(
      {".ogg", ".wav"}, [](const std::string& file, const std::string&) -> std::shared_ptr<audio::AudioClip> {
        return std::const_pointer_cast<audio::AudioClip>(audio::AudioClip::Load(file));
      });
  Resources::RegisterLoader<AudioMixer>(
      {".json"}, [](const std::string& file, const std::string& path) -> std::shared_ptr<AudioMixer> {
        auto text = File::ReadAllText(file);
        if (!text) return nullptr;
        // With exceptions off, bad JSON gives a discarded value, tested below before FromJson sees
        // it.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        std::string error;
        auto mixer = json.is_discarded() ? nullptr : AudioMixer::FromJson(json, path, error);
        if (!mixer)
          Log::Error(
              Str("[Audio] ", file, ": not a mixer: ", json.is_discarded() ? "not valid JSON" : error));
        return mixer;
      });
}

}  // namespace engine
