// Decoding clips from WAV and Ogg Vorbis, and refusing what we do not read.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AudioFixtures.h"
#include "engine/audio/AudioClip.h"
#include "support/TestSupport.h"

namespace {

using audio_fixtures::EncodeOgg;
using audio_fixtures::FloatBytes;
using audio_fixtures::MakeWav;
using audio_fixtures::Pcm16Bytes;
using audio_fixtures::WavHeader;
using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;

// The name has no effect on how the bytes are read. It is what the loader quotes in its error
// message, so the rejection tests can look for it in the log.
AudioClipPtr Decode(const std::vector<uint8_t>& bytes, const std::string& name = "test") {
  return AudioClip::FromMemory(bytes.data(), bytes.size(), name);
}

// A file that cannot be opened gives an empty vector rather than an error, so callers have to
// check for that themselves.
std::vector<uint8_t> ReadData(const std::string& name) {
  std::ifstream in(std::string(RR_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The stream closes when the function returns, so the bytes are flushed before a test loads the
// file.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(AudioClip, DecodesPcm16Wav) {
  WavHeader header;
  header.frequency = 22050;
  // 16-bit values are divided by 32768. 16384 gives exactly 0.5 and -32768 gives exactly -1, but
  // 32767 gives about 0.99997, so only that one is compared with a tolerance.
  AudioClipPtr mono = Decode(MakeWav(header, Pcm16Bytes({0, 16384, -32768, 32767})));
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(mono->channels(), 1);
  EXPECT_EQ(mono->frequency(), 22050);
  EXPECT_EQ(mono->samples(), 4);
  EXPECT_EQ(mono->data()[0], 0.0f);
  EXPECT_EQ(mono->data()[1], 0.5f);
  EXPECT_EQ(mono->data()[2], -1.0f);
  EXPECT_NEAR(mono->data()[3], 1.0f, 1e-4f);

  header.channels = 2;
  header.frequency = 44100;
  AudioClipPtr stereo = Decode(MakeWav(header, Pcm16Bytes({1000, -1000, 2000, -2000, 3000, -3000})));
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->channels(), 2);
  // samples() counts frames, not single values: six values over two channels make three. The data
  // stays interleaved, so indexes 4 and 5 below are the left and right values of the third frame.
  EXPECT_EQ(stereo->samples(), 3);
  EXPECT_FLOAT_EQ(stereo->data()[4], 3000.0f / 32768.0f);
  EXPECT_FLOAT_EQ(stereo->data()[5], -3000.0f / 32768.0f);
  EXPECT_NEAR(stereo->length(), 3.0 / 44100.0, 1e-12);
}

TEST(AudioClip, DecodesFloatWavPlainAndExtensible) {
  const std::vector<float> samples = {0.25f, -0.5f, 0.75f, -1.0f};
  WavHeader plain;
  plain.format = 3;
  plain.bits = 32;
  plain.channels = 2;
  WavHeader extensible = plain;
  // 0xFFFE marks the extensible layout, where the real encoding moves to the sub-format field.
  // Both headers describe the same 32-bit float data and must decode alike.
  extensible.format = 0xFFFE;
  extensible.subFormat = 3;
  for (const WavHeader& header : {plain, extensible}) {
    AudioClipPtr clip = Decode(MakeWav(header, FloatBytes(samples)));
    ASSERT_NE(clip, nullptr) << header.format;
    EXPECT_EQ(clip->samples(), 2);
    // Float samples are taken over without scaling, so exact equality is right here.
    EXPECT_EQ(std::vector<float>(clip->data(), clip->data() + 4), samples);
  }
}

TEST(AudioClip, WavToleratesOtherChunksAndDropsPartialFrames) {
  WavHeader header;
  header.channels = 2;
  // The chunk's size field says 3 although 4 bytes follow. A reader that skips only the stated
  // size would look for the next chunk one byte too early.
  header.extraChunkBefore = "odd";  // 3 bytes, padded to 4
  std::vector<uint8_t> bytes = Pcm16Bytes({100, 200, 300, 400});
  // A stereo 16-bit frame takes 4 bytes, so 10 bytes hold two whole frames. The two bytes left
  // over would fill one channel of a third frame, and they are dropped without failing the clip.
  bytes.push_back(7);  // half a sample
  bytes.push_back(7);
  AudioClipPtr clip = Decode(MakeWav(header, bytes));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 2);
  EXPECT_FLOAT_EQ(clip->data()[3], 400.0f / 32768.0f);
}

TEST(AudioClip, FloatWavWithNonFiniteSamplesIsCleaned) {
  WavHeader header;
  header.format = 3;
  header.bits = 32;
  // NaN and infinity each become 0 while their neighbours keep their values. Left in, one such
  // sample would spread through every sum it is mixed into.
  AudioClipPtr clip = Decode(MakeWav(header, FloatBytes({0.5f, NAN, INFINITY, -0.5f})));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data()[1], 0.0f);
  EXPECT_EQ(clip->data()[2], 0.0f);
  EXPECT_EQ(clip->data()[3], -0.5f);
}

TEST(AudioClip, RejectsWhatItCannotPlayWithAClearError) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const auto pcm = Pcm16Bytes({1, 2, 3, 4});
  WavHeader eightBit;
  eightBit.bits = 8;
  WavHeader twentyFour;
  twentyFour.bits = 24;
  WavHeader threeChannels;
  threeChannels.channels = 3;
  WavHeader adpcm;
  adpcm.format = 2;
  adpcm.bits = 4;
  // Set by hand because one channel of 4 bits works out at 4 / 8 = 0 bytes in integer division.
  adpcm.blockAlign = 2;
  WavHeader floatSixtyFour;
  floatSixtyFour.format = 3;
  floatSixtyFour.bits = 64;
  WavHeader noData;
  noData.withData = false;
  WavHeader cutShort;
  // The data chunk claims 1000 bytes, but only the 8 bytes of pcm follow it.
  cutShort.dataSizeOverride = 1000;
  WavHeader zeroRate;
  zeroRate.frequency = 0;
  WavHeader badAlign;
  // One 16-bit channel needs 2 bytes per frame, so 3 contradicts the rest of the header.
  badAlign.blockAlign = 3;
  // Spelled out by hand because MakeWav always writes a format chunk. The RIFF size of 12 covers
  // "WAVE", "data" and the data chunk's own zero size.
  std::vector<uint8_t> noFormat = {'R', 'I', 'F', 'F', 12,  0,   0, 0, 'W', 'A',
                                   'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0,   0};
  const Case cases[] = {
      {"8-bit", MakeWav(eightBit, pcm), "only 16-bit PCM and 32-bit float"},
      {"24-bit", MakeWav(twentyFour, pcm), "only 16-bit PCM and 32-bit float"},
      {"ADPCM", MakeWav(adpcm, pcm), "only 16-bit PCM and 32-bit float"},
      {"64-bit float", MakeWav(floatSixtyFour, pcm), "only 16-bit PCM and 32-bit float"},
      {"3 channels", MakeWav(threeChannels, Pcm16Bytes({1, 2, 3})), "only mono and stereo"},
      {"no data", MakeWav(noData, {}), "no data chunk"},
      {"truncated", MakeWav(cutShort, pcm), "cut short"},
      {"zero rate", MakeWav(zeroRate, pcm), "sample rate"},
      {"block size", MakeWav(badAlign, pcm), "block size"},
      {"no format", noFormat, "no format chunk"},
      {"garbage", {'n', 'o', 'p', 'e', 1, 2, 3}, "neither a WAV nor an Ogg Vorbis file"},
      {"empty", {}, "neither a WAV nor an Ogg Vorbis file"},
      {"Ogg garbage", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0}, "not a Vorbis stream"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the error count separate: every refusal must log exactly
    // one error, naming the clip and giving the specific reason.
    testing_support::LogCapture log;
    EXPECT_EQ(Decode(c.bytes, c.what), nullptr) << c.what;
    EXPECT_EQ(log.Errors(), 1) << c.what;
    EXPECT_TRUE(log.Has(std::string("[AudioClip] Could not load \"") + c.what + "\"")) << c.what;
    EXPECT_TRUE(log.Has(c.reason)) << c.what << ": expected \"" << c.reason << "\"";
  }
}

TEST(AudioClip, CreateChecksItsLayout) {
  testing_support::LogCapture log;
  EXPECT_EQ(AudioClip::Create("x", 3, 44100, std::vector<float>(6)), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 2, 0, std::vector<float>(6)), nullptr);
  // Five values cannot be split into stereo frames. The two calls above use six, which divides
  // evenly by 3 and by 2, so there only the channel count or the rate is at fault.
  EXPECT_EQ(AudioClip::Create("x", 2, 44100, std::vector<float>(5)), nullptr);
  EXPECT_EQ(log.Errors(), 3);
  // No data at all still divides evenly into frames, so this is a valid clip of length zero and
  // not an error.
  AudioClipPtr empty = AudioClip::Create("x", 2, 44100, {});
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->samples(), 0);
}

// Interleaved 440 Hz tone. Channel 0 peaks at 0.5, and in stereo channel 1 carries the same wave
// at 0.25.
std::vector<float> Sine(int frames, int channels, int frequency) {
  std::vector<float> out(static_cast<size_t>(frames) * channels);
  for (int f = 0; f < frames; ++f) {
    const float s = std::sin(2.0f * 3.14159265f * 440.0f * f / frequency);
    out[f * channels] = 0.5f * s;
    if (channels == 2) out[f * channels + 1] = 0.25f * s;
  }
  return out;
}

// Correlation of decoded against original: a lossy codec keeps the waveform.
double Similarity(const float* a, const float* b, size_t n, int stride) {
  // The result is 1 for the same waveform at any loudness and near 0 for unrelated ones, because
  // dividing by both energies cancels the gain. The stride walks a single channel of interleaved
  // data. Silent input would give 0 / 0, which is NaN and fails a greater-than check.
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; i += stride) {
    ab += a[i] * b[i];
    aa += a[i] * a[i];
    bb += b[i] * b[i];
  }
  return ab / std::sqrt(aa * bb);
}

TEST(AudioClip, DecodesOggVorbis) {
  struct Case {
    int channels;
    int frequency;
    int frames;
  };
  // Neither length is a multiple of the encoder's 1024-frame chunks: 22050 is 21 chunks and 546
  // frames, 5000 is 4 chunks and 904. The exact length check therefore also covers the trimming of
  // the last block.
  for (const Case c : {Case{2, 44100, 22050}, Case{1, 22050, 5000}}) {
    const std::vector<float> original = Sine(c.frames, c.channels, c.frequency);
    AudioClipPtr clip = Decode(EncodeOgg(original, c.channels, c.frequency));
    ASSERT_NE(clip, nullptr) << c.channels;
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->samples(), c.frames) << "Vorbis keeps the exact length";
    // A wrong length fails the check above without ending the test, so the comparison is limited
    // to what both buffers hold.
    const size_t n = std::min<size_t>(original.size(), clip->samples() * c.channels);
    for (int ch = 0; ch < c.channels; ++ch) {
      // Both pointers start at channel ch, and n shrinks by the same offset so that the last index
      // stays inside the buffers.
      EXPECT_GT(Similarity(original.data() + ch, clip->data() + ch, n - ch, c.channels), 0.99) << ch;
    }
  }
}

TEST(AudioClip, TruncatedOggIsRefused) {
  std::vector<uint8_t> bytes = EncodeOgg(Sine(4410, 1, 44100), 1, 44100);
  // Sixty bytes keep the 58-byte first page, which holds the identification header, and two bytes
  // of the next. The data still starts like an Ogg file, but the headers needed for decoding are
  // gone.
  bytes.resize(60);
  testing_support::LogCapture log;
  EXPECT_EQ(Decode(bytes, "cut.ogg"), nullptr);
  EXPECT_TRUE(log.Has("[AudioClip] Could not load \"cut.ogg\""));
}

// Files a fuzzer made from valid ones, which crashed an earlier decoder: a double free
// from one byte changed in the setup header, and wild reads from damaged headers.
TEST(AudioClip, DamagedOggFilesAreRefusedWithoutCrashing) {
  for (const char* name : {"damaged_one_byte.ogg", "damaged_header_a.ogg", "damaged_header_b.ogg"}) {
    const std::vector<uint8_t> bytes = ReadData(name);
    // Without this check a missing data file would also give a null clip, just for another reason.
    ASSERT_FALSE(bytes.empty()) << name;
    testing_support::LogCapture log;
    EXPECT_EQ(Decode(bytes, name), nullptr) << name;
    EXPECT_EQ(log.Errors(), 1) << name;
    EXPECT_TRUE(log.Has("not a Vorbis stream")) << name;
  }
}

// Finds pages by their "OggS" marker alone, without parsing headers. Writing the bound as i + 4 <=
// size avoids the unsigned underflow that size - 4 would have on very short input.
std::vector<size_t> PageStarts(const std::vector<uint8_t>& bytes) {
  std::vector<size_t> starts;
  for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
    if (bytes[i] == 'O' && bytes[i + 1] == 'g' && bytes[i + 2] == 'g' && bytes[i + 3] == 'S')
      starts.push_back(i);
  }
  return starts;
}

// A page whose checksum fails is dropped by the decoder; the music would play on with
// a gap and every later beat early, so the clip is refused instead.
TEST(AudioClip, OggWithADamagedAudioPageIsRefused) {
  std::vector<uint8_t> bytes = EncodeOgg(Sine(88200, 2, 44100), 2, 44100);
  const std::vector<size_t> pages = PageStarts(bytes);
  ASSERT_GE(pages.size(), 4u) << "headers, then at least two pages of audio";
  const size_t n = pages.size();
  // The midpoint between the last two page starts lies inside the second-last page: with starts at
  // 4000 and 8000, byte 6000 changes. XOR with a nonzero value is sure to alter the byte, so the
  // stored checksum no longer matches.
  bytes[(pages[n - 2] + pages[n - 1]) / 2] ^= 0x5A;  // an audio page with one after it
  testing_support::LogCapture log;
  EXPECT_EQ(Decode(bytes, "hole.ogg"), nullptr);
  EXPECT_TRUE(log.Has("damaged stream")) << "the reason names the damage";
}

// Ogg allows streams chained back to back; a clip is one stream, and a second one
// (maybe with another layout: a mono link after a stereo one has no second channel to
// read) is refused, not dropped or half played.
TEST(AudioClip, ChainedOggIsRefused) {
  struct Case {
    const char* what;
    int channels;
    int frequency;
  };
  // The first stream is complete in itself, so a decoder that stopped at its end would return 3000
  // good frames and never notice the rest. The serial numbers 1 and 2 differ because each link of
  // a chain needs its own.
  const std::vector<uint8_t> first = EncodeOgg(Sine(3000, 2, 44100), 2, 44100, 1);
  for (const Case c :
       {Case{"same layout", 2, 44100}, Case{"mono link", 1, 44100}, Case{"other rate", 2, 22050}}) {
    std::vector<uint8_t> chained = first;
    const std::vector<uint8_t> second =
        EncodeOgg(Sine(2000, c.channels, c.frequency), c.channels, c.frequency, 2);
    chained.insert(chained.end(), second.begin(), second.end());
    testing_support::LogCapture log;
    EXPECT_EQ(Decode(chained, c.what), nullptr) << c.what;
    EXPECT_TRUE(log.Has("chained stream")) << c.what;
  }
}

TEST(AudioClip, LoadsFilesByContentNotName) {
  testing_support::TempDir dir;
  WavHeader header;
  // The extensions mislead on purpose: WAV data under .ogg and Ogg data under .bin. Picking a
  // decoder by name would fail both.
  WriteFile(dir / "wav.ogg", MakeWav(header, Pcm16Bytes({16384, 0})));
  WriteFile(dir / "music.bin", EncodeOgg(Sine(1000, 1, 44100), 1, 44100));
  AudioClipPtr wav = AudioClip::Load(dir / "wav.ogg");
  ASSERT_NE(wav, nullptr);
  EXPECT_EQ(wav->data()[0], 0.5f);
  EXPECT_EQ(wav->name(), dir / "wav.ogg");
  AudioClipPtr ogg = AudioClip::Load(dir / "music.bin");
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(ogg->samples(), 1000);

  testing_support::LogCapture log;
  EXPECT_EQ(AudioClip::Load(dir / "missing.wav"), nullptr);
  EXPECT_TRUE(log.Has("Could not read"));
}

}  // namespace
