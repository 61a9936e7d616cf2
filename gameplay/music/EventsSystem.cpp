#include "gameplay/music/EventsSystem.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Template.h"
#include "gameplay/effects/BackgroundBeat.h"
#include "gameplay/effects/BeatLinesAnimation.h"
#include "gameplay/effects/FullScreenColorFX.h"
#include "gameplay/effects/ScreenShakeEffect.h"
#include "gameplay/effects/SmokeMachinesEffect.h"
#include "gameplay/effects/WhiteScreenEffect.h"
#include "gameplay/music/MusicManager.h"

std::function<bool()> EventsSystem::IsGame = [] { return false; };

// The names music events may send; a fixed table, so level data reaches nothing else.
void RegisterEventsSystem() {
  engine::ComponentRegistry::Register<EventsSystem>("EventsSystem");
  using M = engine::Messages;
  M::Register<EventsSystem>("BeatLinesDownAnimation", &EventsSystem::BeatLinesDownAnimation);
  M::Register<EventsSystem>("BeatLinesUpAnimation", &EventsSystem::BeatLinesUpAnimation);
  M::Register<EventsSystem>("WhiteScreen", &EventsSystem::WhiteScreen);
  M::Register<EventsSystem>("ScreenShake", &EventsSystem::ScreenShake);
  M::Register<EventsSystem>("ChangeBackgroundColor", &EventsSystem::ChangeBackgroundColor);
  M::Register<EventsSystem>("RestoreBackgroundColor", &EventsSystem::RestoreBackgroundColor);
  M::Register<EventsSystem>("LerpBackgroundColor", &EventsSystem::LerpBackgroundColor);
  M::Register<EventsSystem>("Smoke", &EventsSystem::Smoke);
  M::Register<EventsSystem>("FullScreenFX_Start", &EventsSystem::FullScreenFX_Start);
  M::Register<EventsSystem>("FullScreenFX_SetTime", &EventsSystem::FullScreenFX_SetTime);
  M::Register<EventsSystem>("PlayShake", &EventsSystem::PlayShake);
  M::Register<EventsSystem>("StopShake", &EventsSystem::StopShake);
  M::Register<EventsSystem>("Shake_setLertTime", &EventsSystem::Shake_setLertTime);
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

void EventsSystem::BeatLinesDownAnimation(engine::Color color) { BeatLinesAnimation::Animate("down", color); }
void EventsSystem::BeatLinesUpAnimation(engine::Color color) { BeatLinesAnimation::Animate("up", color); }
void EventsSystem::WhiteScreen(float alpha) { WhiteScreenEffect::WhiteScreen(alpha); }
void EventsSystem::ScreenShake() { ScreenShakeEffect::ScreenShake(); }
void EventsSystem::ChangeBackgroundColor(engine::Color color) { BackgroundBeat::ChangeBackgroundColor(color); }
void EventsSystem::RestoreBackgroundColor() { BackgroundBeat::RestoreBackgroundColor(); }
void EventsSystem::LerpBackgroundColor(engine::Color color) { BackgroundBeat::LerpBackgroundColor(color); }
void EventsSystem::Smoke() { SmokeMachinesEffect::StartSmokeMachine(); }
void EventsSystem::FullScreenFX_Start(engine::Color color) { FullScreenColorFX::StartFX(color); }
void EventsSystem::FullScreenFX_SetTime(float time) { FullScreenColorFX::SetTime(time); }
void EventsSystem::PlayShake(float alpha) { FullScreenColorFX::PlayShake(alpha); }
void EventsSystem::StopShake() { FullScreenColorFX::StopShake(); }
void EventsSystem::Shake_setLertTime(float value) { FullScreenColorFX::SetLerpTime(value); }
