#include "gameplay/music/EventsSystem.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Template.h"
#include "gameplay/music/MusicManager.h"

std::function<bool()> EventsSystem::IsGame = [] { return false; };

namespace {
engine::RegisterComponent<EventsSystem> kComponent("EventsSystem");
}

EventsSystem::~EventsSystem() = default;

void EventsSystem::InitActions() {
  engine::GameObject* level = engine::GameObject::FindWithTag("TileMap");
  levelManager = level;
  // The level's list itself, not a copy: edits to it are seen at once.
  musicEvents = level ? level->GetComponent<MusicEvents>() : nullptr;
  if (!musicEvents) engine::Log::Error("[EventsSystem] No MusicEvents on the object tagged \"TileMap\"");
  audioSource = MusicManager::GetMusicAudioSource();
  currentFrames = startFrames;
}

void EventsSystem::Update() {
  if (!playerController) playerController = engine::GameObject::FindWithTag("Player");
  if (playerController && IsGame && IsGame()) ExecuteMusicActions();
}

void EventsSystem::ExecuteMusicActions() {
  if (execute) {
    if (currentFrames-- == 1) {
      execute = false;
      currentFrames = startFrames;
    }
    return;
  }
  if (!musicEvents || !audioSource) return;
  const float position = static_cast<float>(audioSource->timeSamples());
  const std::vector<Events>& events = musicEvents->eventsList;
  // Indexes, since an action may touch the list it came from.
  for (size_t i = 0; i < events.size(); ++i) {
    if (std::fabs(events[i].position - position) >= kWindowSamples) continue;
    for (size_t k = 0; i < events.size() && k < events[i].actions.size(); ++k) {
      const Actions action = events[i].actions[k];
      action.LaunchEvent(gameObject());
      execute = true;
      if (!musicEvents) return;
    }
  }
}
