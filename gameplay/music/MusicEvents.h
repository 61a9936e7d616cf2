#pragma once
// A level's list of music-timed events; the level template fills it.
#include <vector>

#include "engine/Component.h"
#include "gameplay/music/Events.h"

class MusicEvents : public engine::Behaviour {
 public:
  ~MusicEvents() override;
  const char* TypeName() const override { return "MusicEvents"; }
  std::vector<Events> eventsList;
};
