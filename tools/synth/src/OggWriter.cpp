/*
 * Encodes PCM to an Ogg Vorbis stream held in memory. Samples go in by chunks, libvorbis turns
 * them into blocks and packets, and libogg gathers the packets into pages that are appended to the
 * result. A setup call that reports failure throws, and the Encoder's destructor then frees
 * whatever had been started.
 */
#include "tools/synth/src/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace synth {
namespace {

// Owns the libvorbis/libogg state so every exit path frees it.
struct Encoder {
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
  // Each flag is set once its state is initialised, so the destructor clears only what exists.
  bool dsp = false, block = false, stream = false;

  Encoder() {
    vorbis_info_init(&vi);
    vorbis_comment_init(&vc);
  }
  ~Encoder() {
    // Teardown runs in reverse order of setup, because the block refers to the dsp state and that
    // to vi.
    if (stream) ogg_stream_clear(&os);
    if (block) vorbis_block_clear(&vb);
    if (dsp) vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void Append(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<unsigned char> OggWriter::Encode(const Pcm& pcm, const Options& options) {
  if (pcm.channels < 1 || pcm.channels > 2)
    throw std::runtime_error("ogg: only mono or stereo can be encoded");
  Encoder e;
  if (vorbis_encode_init_vbr(&e.vi, pcm.channels, pcm.sampleRate, options.quality) != 0)
    throw std::runtime_error("ogg: the Vorbis encoder refused the settings");
  if (!options.title.empty()) vorbis_comment_add_tag(&e.vc, "TITLE", options.title.c_str());
  if (vorbis_analysis_init(&e.vd, &e.vi) != 0) throw std::runtime_error("ogg: cannot start the encoder");
  e.dsp = true;
  vorbis_block_init(&e.vd, &e.vb);
  e.block = true;
  ogg_stream_init(&e.os, static_cast<int>(options.serial));
  e.stream = true;

  std::vector<unsigned char> out;
  ogg_packet header, comments, codebooks;
  // Vorbis requires these three packets first and in this order.
  vorbis_analysis_headerout(&e.vd, &e.vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.os, &header);
  ogg_stream_packetin(&e.os, &comments);
  ogg_stream_packetin(&e.os, &codebooks);
  ogg_page page;
  // The headers get pages of their own, as decoders expect audio to start on a fresh page.
  while (ogg_stream_flush(&e.os, &page) != 0) Append(out, page);

  const std::size_t frames = pcm.Frames();
  constexpr std::size_t kChunk = 4096;
  std::size_t done = 0;
  bool finished = false;
  while (!finished) {
    // 10000 frames go in as 4096, 4096 and 1808, then a pass with 0 ends the stream; empty audio
    // goes straight to that pass.
    const std::size_t n = std::min(kChunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&e.vd, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.vd, static_cast<int>(n));
      // Splits the interleaved samples into the one array per channel that libvorbis takes.
      for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < pcm.channels; ++c) buffer[c][i] = pcm.samples[(done + i) * pcm.channels + c];
      vorbis_analysis_wrote(&e.vd, static_cast<int>(n));
      done += n;
    }
    // Drains every block that is ready before more samples go in; one chunk may yield none or
    // several.
    while (vorbis_analysis_blockout(&e.vd, &e.vb) == 1) {
      vorbis_analysis(&e.vb, nullptr);
      vorbis_bitrate_addblock(&e.vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.vd, &packet) == 1) {
        ogg_stream_packetin(&e.os, &packet);
        while (ogg_stream_pageout(&e.os, &page) != 0) {
          Append(out, page);
          if (ogg_page_eos(&page)) finished = true;
        }
      }
    }
    // Without an end-of-stream page the loop would never stop, so the last pass flushes what is
    // left and ends it.
    if (n == 0 && !finished) {
      while (ogg_stream_flush(&e.os, &page) != 0) Append(out, page);
      finished = true;
    }
  }
  return out;
}

}  // namespace synth
