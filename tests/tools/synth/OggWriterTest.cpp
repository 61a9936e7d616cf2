/*
 * Encodes rendered PCM to Ogg Vorbis and checks the result by decoding it again in memory. Tune
 * supplies a short real mix, OggWriter turns it into bytes, and Decode brings them back as 16-bit
 * samples whose length and loudness can be compared with the source. The byte layout is looked at
 * directly only for the stream serial.
 */
#include "tools/synth/src/OggWriter.h"

#define STB_VORBIS_HEADER_ONLY
#include <gtest/gtest.h>
#include <stb_vorbis.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tools/synth/src/Renderer.h"
#include "tools/synth/src/ScoreParser.h"

namespace synth {
namespace {

// Samples are interleaved by channel. The frame count starts at -1, so an unset result can't pass
// for an empty stream.
struct Decoded {
  int channels = 0;
  int rate = 0;
  int frames = -1;
  std::vector<short> samples;
};

// Decodes with stb_vorbis, as the game does when it loads a clip.
Decoded Decode(const std::vector<unsigned char>& bytes) {
  Decoded d;
  short* out = nullptr;
  d.frames =
      stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &d.channels, &d.rate, &out);
  if (out) {
    // Copies before the buffer is freed. The max keeps a negative error result from turning into a
    // huge unsigned size.
    d.samples.assign(out, out + static_cast<std::size_t>(std::max(d.frames, 0)) * d.channels);
    // The decoder allocates its output with malloc, so it has to go back through free.
    std::free(out);
  }
  return d;
}

Pcm Tune() {
  return Renderer(ScoreParser::Parse(nlohmann::json::parse(R"({
    "tempo": 120, "bars": 1, "tail": 0.1,
    "instruments": { "kick": { "wave": "kick" }, "lead": { "wave": "saw", "cutoff": 2000, "pan": 0.5 } },
    "patterns": { "p": { "kick": "x...x...x...x..." } },
    "lines": { "l": { "instrument": "lead", "notes": "A4:1/2 C5:1/2 E5:1 A5:2" } },
    "sections": [ { "bars": 1, "play": ["p", "l"] } ]
  })")))
      .Render();
}

TEST(OggWriter, DecodesToTheSameLengthAndLevel) {
  const Pcm pcm = Tune();
  const Decoded d = Decode(OggWriter::Encode(pcm));
  EXPECT_EQ(d.channels, 2);
  EXPECT_EQ(d.rate, 44100);
  ASSERT_EQ(static_cast<std::size_t>(d.frames), pcm.Frames());  // no padding from the codec
  double sum = 0;
  // Scales 16-bit samples to the -1 to 1 range of the PCM floats, so the two RMS values compare
  // directly.
  for (short s : d.samples) sum += (s / 32768.0) * (s / 32768.0);
  const double rms = std::sqrt(sum / static_cast<double>(d.samples.size()));
  // Vorbis is lossy, so the level is held to 10 percent instead of comparing samples.
  EXPECT_NEAR(rms, pcm.Rms(), 0.1 * pcm.Rms());
}

TEST(OggWriter, SamePcmGivesTheSameBytesWithTheFixedSerial) {
  const Pcm pcm = Tune();
  OggWriter::Options options;
  // Four different bytes make the byte order visible: the low 0x04 comes first, at byte 14, and
  // the high 0x01 last, at byte 17.
  options.serial = 0x01020304;
  const std::vector<unsigned char> a = OggWriter::Encode(pcm, options);
  EXPECT_EQ(a, OggWriter::Encode(pcm, options));
  // The page header holds the stream serial, little-endian, at byte 14.
  ASSERT_GT(a.size(), 18u);
  EXPECT_EQ(std::string(a.begin(), a.begin() + 4), "OggS");
  EXPECT_EQ(a[14], 0x04);
  EXPECT_EQ(a[17], 0x01);
}

TEST(OggWriter, EmptyPcmStillMakesAValidStream) {
  Pcm pcm;
  const Decoded d = Decode(OggWriter::Encode(pcm));
  EXPECT_EQ(d.channels, 2);
  // Zero, not a negative error code: the decoder accepted the headers and found no audio.
  EXPECT_EQ(d.frames, 0);
}

}  // namespace
}  // namespace synth
