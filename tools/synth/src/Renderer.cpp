#include "tools/synth/src/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/src/NoteName.h"
#include "tools/synth/src/Random.h"
#include "tools/synth/src/Voice.h"

namespace synth {
namespace {

constexpr double kDuckAttack = 0.004;  // seconds; an instant dip would click
constexpr double kDuckRecover = 0.12;  // seconds, the pump's time constant
constexpr double kEndFade = 0.005;     // seconds faded at the end of a one-shot clip
constexpr double kEchoFloor = 0.001;   // echoes quieter than this are not rendered
constexpr double kKnee = 0.9;          // the master passes untouched below this level

// Rounds off the rare peak where several parts meet instead of clipping it hard; stays
// below full scale for any input.
double SoftLimit(double x) {
  const double a = std::fabs(x);
  if (a <= kKnee) return x;
  const double y = kKnee + (1.0 - kKnee) * std::tanh((a - kKnee) / (1.0 - kKnee));
  return std::copysign(std::min(y, 1.0), x);
}

}  // namespace

std::vector<Renderer::Placed> Renderer::Schedule() const {
  std::vector<Placed> out;
  double sectionStart = 0;
  for (const Section& section : score_.sections) {
    const double sectionEnd = sectionStart + section.bars * score_.beatsPerBar;
    for (int partIndex : section.parts) {
      for (const Phrase& phrase : score_.parts[static_cast<std::size_t>(partIndex)].phrases) {
        // Count whole repeats so that odd phrase lengths do not drift by rounding.
        for (long repeat = 0; sectionStart + repeat * phrase.length < sectionEnd; ++repeat) {
          const double loop = sectionStart + repeat * phrase.length;
          for (const NoteEvent& ev : phrase.events) {
            const double on = loop + ev.start;
            if (on >= sectionEnd) break;
            const double off = std::min(on + ev.length, sectionEnd);
            Placed p;
            p.instrument = phrase.instrument;
            p.start = score_.SampleAt(on);
            p.gate = score_.SampleAt(off) - p.start;
            for (int midi : ev.midi) p.frequencies.push_back(NoteName::Frequency(midi));
            p.velocity = ev.velocity;
            out.push_back(std::move(p));
          }
        }
      }
    }
    sectionStart = sectionEnd;
  }
  std::stable_sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) {
    return a.instrument != b.instrument ? a.instrument < b.instrument : a.start < b.start;
  });
  return out;
}

std::vector<float> Renderer::DuckGains(const std::vector<Placed>& events) const {
  const std::int64_t frames = score_.TotalFrames();
  std::vector<std::int64_t> kicks;
  for (const Placed& p : events)
    if (score_.instruments[static_cast<std::size_t>(p.instrument)].wave == Waveform::Kick)
      kicks.push_back(p.start);
  std::sort(kicks.begin(), kicks.end());
  std::vector<float> gain(static_cast<std::size_t>(frames), 0.0f);  // dip depth 0..1, scaled per bus
  if (kicks.empty()) return gain;
  // Before the first kick a loop is still recovering from its own last kick.
  std::int64_t last = score_.loop ? kicks.back() - frames : INT64_MIN / 2;
  std::size_t next = 0;
  for (std::int64_t n = 0; n < frames; ++n) {
    while (next < kicks.size() && kicks[next] <= n) last = kicks[next++];
    const double dt = static_cast<double>(n - last) / kSampleRate;
    double dip;
    if (dt < 0 || dt > 2.0)
      dip = 0;
    else if (dt < kDuckAttack)
      dip = dt / kDuckAttack;
    else
      dip = std::exp(-(dt - kDuckAttack) / kDuckRecover);
    gain[static_cast<std::size_t>(n)] = static_cast<float>(dip);
  }
  return gain;
}

void Renderer::AddDelay(const Instrument& in, std::vector<float>& left, std::vector<float>& right) const {
  const auto delay = static_cast<std::size_t>(std::llround(in.delayBeats * score_.SamplesPerBeat()));
  if (delay == 0 || in.delayMix <= 0) return;
  const std::size_t n = left.size();
  std::vector<double> wetL(n, 0.0), wetR(n, 0.0);
  // Ping-pong: the first echo comes from the left, the next from the right, and so on.
  for (std::size_t i = delay; i < n; ++i) {
    const std::size_t j = i - delay;
    wetL[i] = 0.5 * (left[j] + right[j]) + in.delayFeedback * wetR[j];
    wetR[i] = in.delayFeedback * wetL[j];
  }
  for (std::size_t i = 0; i < n; ++i) {
    left[i] += static_cast<float>(in.delayMix * wetL[i]);
    right[i] += static_cast<float>(in.delayMix * wetR[i]);
  }
}

Pcm Renderer::Render() const {
  const std::int64_t frames = score_.TotalFrames();
  const std::vector<Placed> events = Schedule();
  const std::vector<float> dips = DuckGains(events);
  std::vector<double> masterL(static_cast<std::size_t>(frames), 0.0), masterR(masterL.size(), 0.0);

  for (std::size_t i = 0; i < score_.instruments.size(); ++i) {
    const Instrument& in = score_.instruments[i];
    const int index = static_cast<int>(i);
    auto first =
        std::find_if(events.begin(), events.end(), [&](const Placed& p) { return p.instrument == index; });
    if (first == events.end()) continue;
    // Room for the last note's release and the echoes that follow it.
    std::int64_t pad = Voice::TailFrames(in) + 1;
    if (in.delayBeats > 0 && in.delayMix > 0) {
      const double repeats =
          in.delayFeedback > 0 ? std::ceil(std::log(kEchoFloor) / std::log(in.delayFeedback)) : 1;
      pad += static_cast<std::int64_t>(std::ceil((repeats + 1) * in.delayBeats * score_.SamplesPerBeat()));
    }
    std::int64_t busFrames = frames;
    for (auto it = first; it != events.end() && it->instrument == index; ++it)
      busFrames = std::max(busFrames, it->start + it->gate + pad);
    std::vector<float> left(static_cast<std::size_t>(busFrames), 0.0f), right(left.size(), 0.0f);
    // Constant-power pan, unity in the centre.
    const double angle = (in.pan + 1.0) * std::numbers::pi / 4.0;
    const double gainL = std::cos(angle) * std::numbers::sqrt2 * in.volume;
    const double gainR = std::sin(angle) * std::numbers::sqrt2 * in.volume;
    for (auto it = first; it != events.end() && it->instrument == index; ++it) {
      const std::uint64_t seed =
          Random::Mix(score_.seed ^ Random::Mix((static_cast<std::uint64_t>(i) << 40) ^
                                                static_cast<std::uint64_t>(it->start)));
      const std::vector<float> mono = Voice(in, it->frequencies, it->gate, it->velocity, seed).Render();
      const std::size_t at = static_cast<std::size_t>(it->start);
      const std::size_t count = std::min(mono.size(), left.size() - at);
      for (std::size_t k = 0; k < count; ++k) {
        left[at + k] += static_cast<float>(mono[k] * gainL);
        right[at + k] += static_cast<float>(mono[k] * gainR);
      }
    }
    AddDelay(in, left, right);
    // A loop's tail rings on into its own beginning; a one-shot clip ends with the song.
    const std::size_t keep = score_.loop ? left.size() : static_cast<std::size_t>(frames);
    for (std::size_t k = 0; k < keep; ++k) {
      const std::size_t pos = k % static_cast<std::size_t>(frames);
      const double g = 1.0 - in.duck * dips[pos];
      masterL[pos] += left[k] * g;
      masterR[pos] += right[k] * g;
    }
  }

  Pcm pcm;
  pcm.samples.resize(static_cast<std::size_t>(frames) * kChannels);
  const std::int64_t fade =
      score_.loop ? 0 : std::min<std::int64_t>(frames, std::llround(kEndFade * kSampleRate));
  for (std::int64_t n = 0; n < frames; ++n) {
    double g = score_.volume;
    if (n >= frames - fade) g *= static_cast<double>(frames - 1 - n) / static_cast<double>(fade);
    const auto k = static_cast<std::size_t>(n);
    const double l = masterL[k] * g, r = masterR[k] * g;
    pcm.clipped += (std::fabs(l) > 1.0) + (std::fabs(r) > 1.0);
    pcm.samples[2 * k] = static_cast<float>(SoftLimit(l));
    pcm.samples[2 * k + 1] = static_cast<float>(SoftLimit(r));
  }
  return pcm;
}

}  // namespace synth
