/*
 * Fills in a soundtrack's length and sample rate from the JSON beat list when one resolves, and
 * otherwise by decoding the Ogg clip; out is written only on success.
 */
#include "tools/levelcheck/src/Soundtrack.h"

#include <nlohmann/json.hpp>

#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

namespace levelcheck {

bool Soundtrack::Find(const std::string& clip, Soundtrack& out, std::string& error) {
  if (clip.empty()) {
    error = "the map has no \"soundTrack\" property";
    return false;
  }
  const std::string beats = engine::Resources::Resolve(clip + ".beats", {".json"});
  if (!beats.empty()) {
    auto text = engine::File::ReadAllText(beats);
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Each type test comes before the matching get, which would throw on a value of the wrong
    // kind. An unreadable file leaves j null and fails the object test. A beat list that exists
    // but fails here ends the search; the Ogg is not tried.
    if (!j.is_object() || !j.contains("lengthSamples") || !j["lengthSamples"].is_number_integer() ||
        !j.contains("sampleRate") || !j["sampleRate"].is_number_integer() ||
        j["lengthSamples"].get<int64_t>() <= 0 || j["sampleRate"].get<int>() <= 0) {
      error = "the beat list of '" + clip + "' needs a positive \"lengthSamples\" and \"sampleRate\"";
      return false;
    }
    out.lengthSamples = j["lengthSamples"].get<int64_t>();
    out.sampleRate = j["sampleRate"].get<int>();
    return true;
  }
  const std::string ogg = engine::Resources::Resolve(clip, {".ogg"});
  if (ogg.empty()) {
    error = "the soundtrack '" + clip + "' does not exist";
    return false;
  }
  auto decoded = engine::audio::AudioClip::Load(ogg);
  if (!decoded || decoded->frequency() <= 0) {
    error = "the soundtrack '" + clip + "' does not decode";
    return false;
  }
  out.lengthSamples = decoded->samples();
  out.sampleRate = decoded->frequency();
  return true;
}

}  // namespace levelcheck
