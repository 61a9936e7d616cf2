/*
 * Converts pitch names to MIDI numbers and those to equal-tempered frequencies.
 */
#include "tools/synth/src/NoteName.h"

#include <cmath>

namespace synth {

std::optional<int> NoteName::ToMidi(std::string_view name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitone[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  // "C#" leaves i at 2, the size, so it fails here before name[i] is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
  const int octave = name[i] - '0';
  // C4 gives 60; Cb4 gives 59, dropping below its octave's C.
  return 12 * (octave + 1) + semitone;
}

double NoteName::Frequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace synth
