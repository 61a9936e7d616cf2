/*
 * Builds audio test input in memory: simple mono clips, WAV files assembled byte by byte, and Ogg
 * Vorbis streams made with the real encoder. A WAV starts as samples packed into little-endian
 * bytes, which are then wrapped in chunks as the header describes, including headers that are
 * wrong on purpose. The filter at the end works on the mixing side, where it records the blocks
 * passed to it and can scale them. The builders keep no shared state, so calls are independent.
 */
#include "AudioFixtures.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace audio_fixtures {

using engine::audio::AudioClip;

// Starts at step rather than 0, so even the first frame differs from silence, and a value divided
// by step gives the frame number plus one.
engine::audio::AudioClipPtr Ramp(int frames, int frequency, float step) {
  std::vector<float> data(frames);
  for (int i = 0; i < frames; ++i) data[i] = static_cast<float>(i + 1) * step;
  return AudioClip::Create("ramp", 1, frequency, std::move(data));
}

engine::audio::AudioClipPtr Constant(int frames, float value, int frequency) {
  return AudioClip::Create("constant", 1, frequency, std::vector<float>(frames, value));
}

namespace {

// Low byte first, as WAV requires, whatever the byte order of the host.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> MakeWav(const WavHeader& header, const std::vector<uint8_t>& sampleBytes) {
  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  const bool extensible = header.format == 0xFFFE;
  // The plain format chunk is 16 bytes. The extensible one adds a 2-byte size field and 22 more
  // bytes, which makes 40.
  Put32(body, extensible ? 40 : 16);
  Put16(body, header.format);
  Put16(body, header.channels);
  Put32(body, header.frequency);
  // Zero means "work it out": stereo at 16 bits gives 2 * 16 / 8 = 4. Any other value is written
  // as given, even if it contradicts the other fields.
  const uint16_t align =
      header.blockAlign != 0 ? header.blockAlign : static_cast<uint16_t>(header.channels * header.bits / 8);
  Put32(body, header.frequency * align);
  Put16(body, align);
  Put16(body, header.bits);
  if (extensible) {
    // The 22 bytes are the valid bits (2), the speaker mask (4), the format code (2) and the rest
    // of the GUID (14).
    Put16(body, 22);
    Put16(body, header.bits);
    Put32(body, header.channels == 2 ? 3 : 4);
    Put16(body, header.subFormat);
    const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    body.insert(body.end(), guidTail, guidTail + 14);
  }
  if (!header.extraChunkBefore.empty()) {
    PutTag(body, "LIST");
    Put32(body, static_cast<uint32_t>(header.extraChunkBefore.size()));
    body.insert(body.end(), header.extraChunkBefore.begin(), header.extraChunkBefore.end());
    // Chunks start on even offsets. The pad byte is not counted in the size written above.
    if (header.extraChunkBefore.size() % 2 != 0) body.push_back(0);
  }
  if (header.withData) {
    PutTag(body, "data");
    // The override changes only the stated size; the bytes that follow stay the same.
    Put32(body,
          header.dataSizeOverride != 0 ? header.dataSizeOverride : static_cast<uint32_t>(sampleBytes.size()));
    body.insert(body.end(), sampleBytes.begin(), sampleBytes.end());
  }
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<uint8_t> Pcm16Bytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

std::vector<uint8_t> FloatBytes(const std::vector<float>& samples) {
  std::vector<uint8_t> out;
  for (float s : samples) {
    uint32_t raw;
    // Copies the bit pattern unchanged, so NaN and infinity reach the file as they are.
    std::memcpy(&raw, &s, 4);
    Put32(out, raw);
  }
  return out;
}

std::vector<uint8_t> EncodeOgg(const std::vector<float>& interleaved, int channels, int frequency,
                               int serial) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // The caller has no way to receive a failure, so a layout the encoder does not support ends the
  // test program.
  if (vorbis_encode_init_vbr(&vi, channels, frequency, 0.5f) != 0) std::abort();
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  auto writePage = [&out](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing forces the headers out even though they do not fill a page, so audio begins on a
  // fresh page as Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) writePage(page);

  const int frames = static_cast<int>(interleaved.size()) / channels;
  const int chunk = 1024;
  bool eos = false;
  bool endSent = false;
  // Runs until the page marked end of stream is written. For 2500 frames the passes feed 1024,
  // 1024 and 452, and the next one signals the end. If no end page has come out by then, the pass
  // after that breaks off.
  for (int done = 0; !eos;) {
    const int n = std::min(chunk, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int f = 0; f < n; ++f) {
        // The encoder wants one array per channel, so the interleaved input is split here.
        for (int c = 0; c < channels; ++c) buffer[c][f] = interleaved[(done + f) * channels + c];
      }
      vorbis_analysis_wrote(&vd, n);
      done += n;
    } else if (!endSent) {
      vorbis_analysis_wrote(&vd, 0);  // end of stream
      endSent = true;
    } else {
      break;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
        ogg_stream_packetin(&os, &packet);
        // Pages come out only when enough data has gathered or the stream ends, so a packet may
        // yield none.
        while (ogg_stream_pageout(&os, &page) != 0) {
          writePage(page);
          if (ogg_page_eos(&page) != 0) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  // The encoder state refers to this struct, so it is cleared last.
  vorbis_info_clear(&vi);
  return out;
}

void RecordingFilter::OnAudioFilterRead(float* data, int frames, int ch, int rate) {
  ++calls;
  maxFrames = std::max(maxFrames, frames);
  channels = ch;
  sampleRate = rate;
  const size_t count = static_cast<size_t>(frames) * ch;
  // Records only while the block fits the reserved capacity, because growing the vector would
  // allocate during mixing. A block that does not fit is left out whole, yet calls and maxFrames
  // still count it.
  if (samples.size() + count <= samples.capacity()) samples.insert(samples.end(), data, data + count);
  // Applied after recording, so samples holds what came in, not what goes on to the mix.
  for (size_t i = 0; i < count; ++i) data[i] *= gain;
}

}  // namespace audio_fixtures
