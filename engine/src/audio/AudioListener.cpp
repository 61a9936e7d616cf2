#include "engine/audio/AudioListener.h"

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

struct AudioSystem {
  audio::Mixer* mixer = nullptr;
  bool deviceTried = false;
};
AudioSystem& S() {
  static AudioSystem s;
  return s;
}

void OnAudioPhase() {
  AudioSystem& s = S();
  if (!Application::isHeadless() && !s.deviceTried) {
    s.deviceTried = true;
    s.mixer->OpenDevice();
  }
  // Without a device the frame clock is the audio clock.
  if (!s.mixer->deviceOpen()) s.mixer->MixFor(Time::unscaledDeltaTime());
}

// Loaders must be known before the first template that names a clip is read.
const bool kLoadersRegistered = (AudioListener::RegisterLoaders(), true);
RegisterComponent<AudioListener> kListenerComponent("AudioListener");

}  // namespace

audio::Mixer& AudioListener::mixer() {
  AudioSystem& s = S();
  if (!s.mixer) {
    // Never deleted: sources destroyed during static teardown must still find it.
    s.mixer = new audio::Mixer();
    Application::AddPhaseHandler(FramePhase::Audio, OnAudioPhase);
    RegisterLoaders();
  }
  return *s.mixer;
}

void AudioListener::RegisterLoaders() {
  Resources::RegisterLoader<audio::AudioClip>(
      {".ogg", ".wav"}, [](const std::string& file, const std::string&) -> std::shared_ptr<audio::AudioClip> {
        return std::const_pointer_cast<audio::AudioClip>(audio::AudioClip::Load(file));
      });
  Resources::RegisterLoader<AudioMixer>(
      {".json"}, [](const std::string& file, const std::string& path) -> std::shared_ptr<AudioMixer> {
        auto text = File::ReadAllText(file);
        if (!text) return nullptr;
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        std::string error;
        auto mixer = json.is_discarded() ? nullptr : AudioMixer::FromJson(json, path, error);
        if (!mixer)
          Log::Error(
              Str("[Audio] ", file, ": not a mixer: ", json.is_discarded() ? "not valid JSON" : error));
        return mixer;
      });
}

}  // namespace engine
