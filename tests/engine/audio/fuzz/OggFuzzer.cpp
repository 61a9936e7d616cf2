// Any bytes through the Ogg Vorbis reader: a damaged stream is refused with a reason,
// never a crash, a hang or a leak, and a decoded result has a layout the mixer can
// play. Seeds: ../corpus/ogg.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AudioReaderChecks.h"
#include "engine/src/audio/OggReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::audio::detail::DecodedAudio out;
  std::string error;
  const bool ok = engine::audio::detail::OggReader::Decode(data, size, out, error);
  if (!ok && error.empty()) __builtin_trap();
  audio_fuzz::CheckDecoded(ok, out);
  return 0;
}
