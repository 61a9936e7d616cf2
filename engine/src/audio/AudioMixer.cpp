/*
 * Builds a mixer asset from JSON as a named set of groups inside the one system mixer, and looks
 * those groups up by name or by exposed parameter. FromJson prefixes each group with the asset's
 * name, and FindGroup adds the same prefix when searching. AudioMixerGroup::Load resolves a text
 * reference by loading the mixer through Resources and then asking it for the group.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioListener.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& json, const std::string& name,
                                                 std::string& error) {
  if (!json.is_object() || !json.contains("groups") || !json["groups"].is_array()) {
    error = "expected an object with a \"groups\" array";
    return nullptr;
  }
  audio::Mixer& mixer = AudioListener::mixer();
  auto result = std::make_shared<AudioMixer>();
  // Must be set before the loop, because FindGroup builds its search key from it.
  result->name_ = name;
  for (const auto& g : json["groups"]) {
    if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
      error = "every group needs a \"name\"";
      return nullptr;
    }
    const std::string groupName = g["name"].get<std::string>();
    std::string exposed;
    if (g.contains("exposed")) {
      if (!g["exposed"].is_string()) {
        error = "group \"" + groupName + "\": \"exposed\" must be a string";
        return nullptr;
      }
      exposed = g["exposed"].get<std::string>();
    }
    // Searches only the groups this call has gathered, so a repeated name in one asset is an error
    // while a group left from an earlier load is not.
    if (result->FindGroup(groupName)) {
      error = "group \"" + groupName + "\" named twice";
      return nullptr;
    }
    // Groups live in the one system mixer under the asset's name, so two assets may
    // both have a "Music" group; a reload of the same asset finds its own groups.
    const std::string fullName = name + "/" + groupName;
    audio::MixerGroup* group = mixer.FindGroup(fullName);
    // A reused group must keep its exposed parameter; a missing "exposed" counts as an empty
    // string here.
    if (group && group->exposedParameter() != exposed) {
      error = "group \"" + groupName + "\" already exists with another exposed parameter";
      return nullptr;
    }
    if (!group) group = mixer.CreateGroup(fullName, exposed);
    if (!group) {
      error = "group \"" + groupName + "\" could not be made";
      return nullptr;
    }
    // Without a "volume" the group's level is left alone, so a reload keeps what was set at run
    // time.
    if (g.contains("volume")) {
      if (!g["volume"].is_number()) {
        error = "group \"" + groupName + "\": \"volume\" must be a number";
        return nullptr;
      }
      group->SetVolumeDb(g["volume"].get<float>());
    }
    result->groups_.push_back(group);
  }
  return result;
}

// Takes the short name: "Music" in the asset "audio/main" is compared as "audio/main/Music".
audio::MixerGroup* AudioMixer::FindGroup(const std::string& groupName) const {
  const std::string fullName = name_ + "/" + groupName;
  for (auto* g : groups_)
    if (g->name() == fullName) return g;
  return nullptr;
}

// Sets the first group that exposes the parameter. An empty name is refused, as it would otherwise
// match a group that exposes nothing.
bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
  for (auto* g : groups_) {
    if (!parameter.empty() && g->exposedParameter() == parameter) {
      g->SetVolumeDb(dB);
      return true;
    }
  }
  return false;
}

// dB may be null to ask only whether the parameter exists; it is left unchanged when the result is
// false.
bool AudioMixer::GetFloat(const std::string& parameter, float* dB) const {
  for (auto* g : groups_) {
    if (!parameter.empty() && g->exposedParameter() == parameter) {
      if (dB) *dB = g->volumeDb();
      return true;
    }
  }
  return false;
}

AudioMixerGroup AudioMixerGroup::Load(const std::string& reference) {
  // Splits at the last slash because the mixer path may hold slashes itself: "audio/main/Music"
  // gives "audio/main" and "Music". "Music", "/Music" and "audio/" are rejected.
  const size_t slash = reference.rfind('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == reference.size()) {
    Log::Error(Str("[Audio] Mixer group reference '", reference, "' is not <mixer path>/<group>"));
    return {};
  }
  AudioMixerGroup result;
  result.audioMixer = Resources::Load<AudioMixer>(reference.substr(0, slash));
  if (!result.audioMixer) {
    Log::Error(Str("[Audio] No mixer '", reference.substr(0, slash), "'"));
    return {};
  }
  result.group = result.audioMixer->FindGroup(reference.substr(slash + 1));
  if (!result.group) {
    Log::Error(Str("[Audio] Mixer '", result.audioMixer->name(), "' has no group '",
                   reference.substr(slash + 1), "'"));
    // Returns a fresh empty value rather than result, so a caller never gets a mixer without its
    // group.
    return {};
  }
  return result;
}

}  // namespace engine
