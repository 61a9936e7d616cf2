#pragma once
// One row of the music manager's sound-effect table.
#include "engine/audio/AudioClip.h"
#include "gameplay/music/SfxType.h"

struct SFX {
  SfxType type = SfxType::CLICK_NEGATIVE;
  engine::audio::AudioClipPtr clip;
};
