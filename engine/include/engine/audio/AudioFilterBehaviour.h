#pragma once
// A component that taps the sound of the first AudioSource on its object (the one
// added first): while enabled, OnAudioFilterRead receives that source's samples on
// the audio thread (or inside the pull mix). Only the first source is tapped, so an
// object carrying a music source and effect sources hands the tap the music alone.
#include "engine/Component.h"
#include "engine/audio/AudioFilter.h"

namespace engine {

class AudioSource;

class AudioFilterBehaviour : public Behaviour, public audio::AudioFilter {
 public:
  // Derived classes that override these call the base.
  void OnEnable() override;
  void OnDisable() override;

  // The source tapped now, or null.
  AudioSource* tappedSource() const;
};

}  // namespace engine
