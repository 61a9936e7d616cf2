// Any bytes through the WAV reader: no crash, no read past the input, and a decoded
// result always has a layout the mixer can play. Seeds: ../corpus/wav.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AudioReaderChecks.h"
#include "engine/src/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::audio::detail::DecodedAudio out;
  std::string error;
  const bool ok = engine::audio::detail::WavReader::Decode(data, size, out, error);
  if (!ok && error.empty()) __builtin_trap();  // a refusal always says why
  audio_fuzz::CheckDecoded(ok, out);
  return 0;
}
