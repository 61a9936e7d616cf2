/*
 * Checks how note names become MIDI numbers and how those become frequencies.
 */
#include <gtest/gtest.h>

#include "tools/synth/src/NoteName.h"

namespace synth {
namespace {

// The octave belongs to the letter, before the accidental: Cb4 is one below C4 (59) and B#3 one
// above B3 (60).
TEST(NoteName, NamesMapToMidiNumbers) {
  const std::pair<const char*, int> cases[] = {
      {"A4", 69},  {"C4", 60},  {"C#4", 61}, {"Db4", 61}, {"B3", 59},
      {"Cb4", 59}, {"B#3", 60}, {"C0", 12},  {"G8", 115}, {"E2", 40},
  };
  for (const auto& [name, midi] : cases) EXPECT_EQ(NoteName::ToMidi(name), midi) << name;
}

TEST(NoteName, RejectsMalformedNames) {
  for (const char* bad : {"", "H2", "C", "c4", "C#", "C9", "C-1", "C44", "4", "Cx4", "C#b4", "A4 "})
    EXPECT_FALSE(NoteName::ToMidi(bad).has_value()) << '"' << bad << '"';
}

// Twelve steps halve or double the frequency, so 57 gives 220.
TEST(NoteName, FrequencyIsEqualTemperedFromA440) {
  EXPECT_DOUBLE_EQ(NoteName::Frequency(69), 440.0);
  EXPECT_DOUBLE_EQ(NoteName::Frequency(57), 220.0);
  EXPECT_NEAR(NoteName::Frequency(60), 261.6256, 1e-4);
}

}  // namespace
}  // namespace synth
