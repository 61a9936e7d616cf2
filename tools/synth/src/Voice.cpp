/*
 * Computes the samples of a voice in one pass, with separate paths for tones and drums. A tone
 * sums its oscillators, scales the sum, filters it if asked and then applies envelope and
 * velocity; a drum mixes a sine, noise or both under a decaying curve. Phases, filter memory and
 * the noise generator are local to each call and the generator starts from seed_, so one render
 * leaves no state behind for the next.
 */
#include "tools/synth/src/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/src/Random.h"

namespace synth {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSampleRate;
// Releases end on an exponential tail pulled down to exactly zero at 1.5 × release.
constexpr double kReleaseSpan = 1.5;

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class Svf {
 public:
  // Takes the resonance as q, which must not be zero. SetCutoff must run before Process, because
  // with the initial zero coefficients low() and band() stay at zero.
  explicit Svf(double q) : k_(1.0 / q) {}
  void SetCutoff(double hz) {
    // The upper limit keeps the tangent's argument at 0.45 pi, short of the pole at half the
    // sample rate. The filter memory is untouched, so the cutoff can change on every sample.
    const double fc = std::clamp(hz, 20.0, 0.45 * kRate);
    const double g = std::tan(kPi * fc / kRate);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  // Advances the filter by one sample and yields all three outputs together. They add up to the
  // input: low() + band() + high() equals x.
  void Process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low_ = v2;
    band_ = v1;
    high_ = x - k_ * v1 - v2;
  }
  double low() const { return low_; }
  double band() const { return k_ * band_; }  // unity gain at the centre
  double high() const { return high_; }

 private:
  double k_;
  double a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
  double low_ = 0, band_ = 0, high_ = 0;
};

// Band-limited step correction, so saws and squares do not fizz with aliasing.
double PolyBlep(double t, double dt) {
  // Here t is the phase from 0 to 1 and dt the phase step per sample. Only the samples within one
  // step of the wrap are changed: with dt 0.01 and t 0.005 the result is 0.5 + 0.5 - 0.25 - 1 =
  // -0.25, and it reaches 0 at t = dt.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Oscillate(Waveform wave, double phase, double dt, Random& noise) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(2 * kPi * phase);
    case Waveform::Saw:
      return 2 * phase - 1 - PolyBlep(phase, dt);
    case Waveform::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += PolyBlep(phase, dt);
      // The square also jumps at phase 0.5; shifting by half a cycle moves that edge to the wrap,
      // where PolyBlep can correct it.
      v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
      return v;
    }
    case Waveform::Triangle:
      // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has no jump, so it needs no step
      // correction.
      return 1.0 - 4.0 * std::fabs(phase - 0.5);
    default:
      return noise.Bipolar();
  }
}

double Fraction(double x) {
  return x - std::floor(x);
}

}  // namespace

// The instrument is held by reference and must outlive the voice. A gate of zero or less becomes
// one frame, which keeps the buffer length positive.
Voice::Voice(const Instrument& instrument, std::vector<double> frequencies, std::int64_t gate,
             double velocity, std::uint64_t seed)
    : in_(instrument),
      frequencies_(std::move(frequencies)),
      gate_(std::max<std::int64_t>(gate, 1)),
      velocity_(velocity),
      seed_(seed) {}

// For drums this is the whole length of the hit, as RenderDrum ignores the gate. For tones it is
// one frame more than RenderTone adds after the gate.
std::int64_t Voice::TailFrames(const Instrument& in) {
  const double seconds = in.IsDrum() ? in.decay * 1.3 : in.release * kReleaseSpan;
  return static_cast<std::int64_t>(std::ceil(seconds * kRate)) + 1;
}

std::vector<float> Voice::Render() const {
  return in_.IsDrum() ? RenderDrum() : RenderTone();
}

std::vector<float> Voice::RenderTone() const {
  const double attack = std::max(in_.attack, 0.0005);  // a zero attack would click
  const double decay = std::max(in_.decay, 1e-4);
  const auto adsr = [&](double t) {
    if (t < attack) return t / attack;
    // The decay closes in on the sustain level exponentially: after the decay time e^-4, about 2%,
    // of the distance remains. With sustain 0.5 the level is then about 0.509.
    return in_.sustain + (1.0 - in_.sustain) * std::exp(-4.0 * (t - attack) / decay);
  };
  const double gateSeconds = static_cast<double>(gate_) / kRate;
  // The release starts from the level actually reached, so a gate that ends halfway through the
  // attack fades from 0.5 without a jump.
  const double levelAtGate = adsr(gateSeconds);
  const double release = in_.release;
  // The exponential is still at about 0.00055 when the release ends. Subtracting that and
  // rescaling makes the curve run from exactly 1 to exactly 0.
  const double floorAtEnd = std::exp(-5.0 * kReleaseSpan);
  const std::int64_t releaseFrames = static_cast<std::int64_t>(std::ceil(release * kReleaseSpan * kRate));
  const std::int64_t length = gate_ + releaseFrames;

  std::vector<float> out(static_cast<std::size_t>(length), 0.0f);
  Random noise(seed_);
  const std::size_t voices = frequencies_.empty() ? 1 : frequencies_.size();
  const bool detuned = in_.detune != 0.0;
  const double detuneRatio = std::pow(2.0, in_.detune / 1200.0);
  // Two phases per note: even slots for the main oscillator, odd slots for its detuned copy.
  std::vector<double> phase(voices * 2, 0.0);
  Svf filter(in_.resonance);
  const bool filtered = in_.cutoff > 0;
  const bool sweeping = filtered && in_.filterEnv > 0;
  if (filtered) filter.SetCutoff(in_.cutoff);
  // Dividing by the square root keeps chords near the loudness of a single note; four detuned
  // notes give 0.5 / 1.6 = 0.3125.
  const double norm = 1.0 / std::sqrt(static_cast<double>(voices)) / (detuned ? 1.6 : 1.0);

  for (std::int64_t n = 0; n < length; ++n) {
    const double t = static_cast<double>(n) / kRate;
    double env;
    if (n < gate_) {
      env = adsr(t);
    } else {
      const double x = (t - gateSeconds) / std::max(release, 1e-6);
      env = levelAtGate * std::max(0.0, (std::exp(-5.0 * x) - floorAtEnd) / (1.0 - floorAtEnd));
    }
    double bend = 1.0;
    if (in_.vibratoRate > 0 && in_.vibratoDepth > 0)
      bend = std::pow(2.0, in_.vibratoDepth * std::sin(2 * kPi * in_.vibratoRate * t) / 12.0);
    double sum = 0;
    for (std::size_t v = 0; v < voices; ++v) {
      const double f = (frequencies_.empty() ? (in_.pitch > 0 ? in_.pitch : 440.0) : frequencies_[v]) * bend;
      const double dt = f / kRate;
      sum += Oscillate(in_.wave, phase[2 * v], dt, noise);
      phase[2 * v] = Fraction(phase[2 * v] + dt);
      if (detuned) {
        const double dt2 = dt * detuneRatio;
        sum += Oscillate(in_.wave, phase[2 * v + 1], dt2, noise);
        phase[2 * v + 1] = Fraction(phase[2 * v + 1] + dt2);
      }
    }
    sum *= norm;
    if (filtered) {
      // The cutoff starts filterEnv above its base and falls back at the decay's rate, counted
      // from the onset and not from the end of the attack.
      if (sweeping) filter.SetCutoff(in_.cutoff + in_.filterEnv * std::exp(-4.0 * t / decay));
      filter.Process(sum);
      sum = filter.low();
    }
    out[static_cast<std::size_t>(n)] = static_cast<float>(sum * env * velocity_);
  }
  return out;
}

std::vector<float> Voice::RenderDrum() const {
  const double decay = std::max(in_.decay, 0.005);
  const std::int64_t length = TailFrames(in_);
  std::vector<float> out(static_cast<std::size_t>(length), 0.0f);
  Random noise(seed_);
  Svf filter(in_.resonance);
  // Snare and hat need a filter, so a cutoff of 0 selects a default here instead of switching it
  // off as it does for tones.
  filter.SetCutoff(in_.cutoff > 0 ? in_.cutoff : (in_.wave == Waveform::Hat ? 7000.0 : 1800.0));
  double phase = 0;
  const double sweep = std::max(in_.sweep, 1e-4);
  for (std::int64_t n = 0; n < length; ++n) {
    const double t = static_cast<double>(n) / kRate;
    // Linear fade over the whole hit so it ends exactly at zero.
    const double fade = 1.0 - static_cast<double>(n) / static_cast<double>(length);
    const double body = std::exp(-4.6 * t / decay) * fade;
    double y = 0;
    switch (in_.wave) {
      case Waveform::Kick: {
        // Falls from pitch towards pitchEnd; with 150, 45 and a sweep of 0.04 it is about 84 Hz
        // after 0.04 s. Adding up the phase keeps the sine continuous while the frequency moves.
        const double f = in_.pitchEnd + (in_.pitch - in_.pitchEnd) * std::exp(-t / sweep);
        y = std::sin(2 * kPi * phase) * body;
        phase = Fraction(phase + f / kRate);
        y += noise.Bipolar() * 0.25 * std::exp(-t / 0.0015);  // the beater's click
        // Soft clipping, scaled so that 1 maps to 1. Quieter samples are raised, and louder peaks
        // stay below about 1.09.
        y = std::tanh(1.6 * y) / std::tanh(1.6);
        break;
      }
      case Waveform::Snare: {
        // The tone decays twice as fast as the noise, which leaves the noise to carry the end of
        // the hit.
        const double tone = std::sin(2 * kPi * phase) * std::exp(-9.2 * t / decay) * fade;
        phase = Fraction(phase + in_.pitch / kRate);
        filter.Process(noise.Bipolar());
        y = in_.tone * tone + (1.0 - in_.tone) * 1.6 * filter.band() * body;
        break;
      }
      default: {
        filter.Process(noise.Bipolar());
        y = filter.high() * body;
        break;
      }
    }
    out[static_cast<std::size_t>(n)] = static_cast<float>(y * velocity_);
  }
  return out;
}

}  // namespace synth
