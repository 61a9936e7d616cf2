#pragma once
// A beat score as the renderer sees it: tempo grid, instruments, looping phrases and the
// order of sections. Built from JSON by ScoreParser.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

enum class Waveform { Sine, Square, Saw, Triangle, Noise, Kick, Snare, Hat };

struct Instrument {
  std::string name;
  Waveform wave = Waveform::Sine;
  double volume = 0.5;
  double pan = 0.0;  // -1 left .. 1 right
  // Envelope, seconds (sustain is a level 0..1).
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
  // Filter: low-pass for tones and noise, band-pass for snares, high-pass for hats; 0 = off.
  double cutoff = 0.0;
  double resonance = 0.7;
  double filterEnv = 0.0;  // Hz added to the cutoff at the onset, fading over `decay`
  double detune = 0.0;     // cents of a second oscillator
  double vibratoRate = 0.0;
  double vibratoDepth = 0.0;  // semitones
  // Drums: start and end pitch (Hz), sweep time and the tone/noise balance of a snare.
  double pitch = 0.0;
  double pitchEnd = 0.0;
  double sweep = 0.0;
  double tone = 0.0;
  // Ping-pong echo on the instrument's bus.
  double delayBeats = 0.0;
  double delayFeedback = 0.0;
  double delayMix = 0.0;
  // How far the bus dips under each kick (0..1).
  double duck = 0.0;

  bool IsDrum() const { return wave == Waveform::Kick || wave == Waveform::Snare || wave == Waveform::Hat; }
};

// One note, chord or hit inside a phrase; times in beats from the phrase start.
struct NoteEvent {
  double start = 0.0;
  double length = 0.0;
  std::vector<int> midi;  // empty for a drum hit
  double velocity = 1.0;
};

// A looping run of events for one instrument (a drum row or a melodic line).
struct Phrase {
  int instrument = 0;
  double length = 0.0;  // loop length in beats
  std::vector<NoteEvent> events;
};

// Named material that a section can play: a drum pattern (several rows) or a line.
struct Part {
  std::string name;
  std::vector<Phrase> phrases;
};

struct Section {
  std::string name;
  int bars = 0;
  std::vector<int> parts;  // indices into Score::parts
};

struct Score {
  std::string name;
  double tempo = 0.0;  // beats per minute
  int bars = 0;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  std::uint32_t seed = 1;
  double volume = 0.8;
  bool loop = false;
  double tail = 0.0;  // seconds rendered after the last bar
  std::vector<Instrument> instruments;
  std::vector<Part> parts;
  std::vector<Section> sections;

  double SamplesPerBeat() const { return 60.0 * kSampleRate / tempo; }
  // The sample where a beat (counted from the start of the song) begins.
  std::int64_t SampleAt(double beat) const;
  int TotalBeats() const { return bars * beatsPerBar; }
  // Length of the rendered clip in frames: the bars plus the tail.
  std::int64_t TotalFrames() const;
};

}  // namespace synth
