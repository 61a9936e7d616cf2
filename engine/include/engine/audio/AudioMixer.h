#pragma once
// A mixer asset: a named set of groups of the one system mixer, each with a volume
// exposed in dB under a parameter name. Loaded by resource path from JSON:
//   { "groups": [ { "name": "Music", "exposed": "MusicVolume", "volume": 0 }, ... ] }
// Loading the same asset again (after a cache flush) reuses the groups it made.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "engine/audio/MixerGroup.h"

namespace engine {

class AudioMixer {
 public:
  // Null with the reason in error when the JSON does not describe a mixer or its
  // groups cannot be made.
  static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& json, const std::string& name,
                                              std::string& error);

  const std::string& name() const { return name_; }
  // The group of this mixer with that name, or null.
  audio::MixerGroup* FindGroup(const std::string& groupName) const;
  const std::vector<audio::MixerGroup*>& groups() const { return groups_; }
  // The volume behind an exposed parameter of this mixer, in dB. False when none of
  // its groups exposes it.
  bool SetFloat(const std::string& parameter, float dB);
  bool GetFloat(const std::string& parameter, float* dB) const;

 private:
  std::string name_;
  std::vector<audio::MixerGroup*> groups_;
};

// One group of a mixer asset, as a source's output or a template field names it:
// "<mixer resource path>/<group name>", for example "General/AudioMixer/Music".
struct AudioMixerGroup {
  std::shared_ptr<AudioMixer> audioMixer;
  audio::MixerGroup* group = nullptr;

  // Null parts (logged) when the mixer or the group is missing.
  static AudioMixerGroup Load(const std::string& reference);
  explicit operator bool() const { return group != nullptr; }
  bool operator==(const AudioMixerGroup& o) const { return group == o.group; }
};

template <>
struct FieldCodec<AudioMixerGroup> {
  static bool Read(const Json& j, AudioMixerGroup& v, FieldContext& c) {
    std::string reference;
    bool none = false;
    if (!ReadOptionalString(j, reference, none, "expected a mixer group reference", c)) return false;
    if (none) {
      v = {};
      return true;
    }
    v = AudioMixerGroup::Load(reference);
    if (!v) return c.Fail("bad reference: no mixer group '" + reference + "'");
    return true;
  }
};

}  // namespace engine
