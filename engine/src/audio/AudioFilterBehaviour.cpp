/*
 * Installs the component as the filter of its object's AudioSource when enabled and takes it out
 * when disabled.
 */
#include "engine/audio/AudioFilterBehaviour.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioFilterBehaviour::OnEnable() {
  if (auto* source = gameObject()->GetComponent<AudioSource>()) source->SetFilter(this);
}

void AudioFilterBehaviour::OnDisable() {
  // Synchronous: after this the audio side no longer calls us.
  if (auto* source = tappedSource()) source->SetFilter(nullptr);
}

// Null unless the source's filter is still this one, so disabling leaves a filter set later by
// another component in place.
AudioSource* AudioFilterBehaviour::tappedSource() const {
  auto* source = gameObject() ? gameObject()->GetComponent<AudioSource>() : nullptr;
  return source && source->filter() == static_cast<const audio::AudioFilter*>(this) ? source : nullptr;
}

}  // namespace engine
