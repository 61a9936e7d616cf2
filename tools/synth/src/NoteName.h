#pragma once
#include <optional>
#include <string_view>

namespace synth {

// Scientific pitch names: a letter A-G, an optional '#' or 'b', an octave 0-8 ("A4" = MIDI 69).
class NoteName {
 public:
  static std::optional<int> ToMidi(std::string_view name);
  static double Frequency(int midi);
};

}  // namespace synth
