/*
 * Fires the level's music events in time with the soundtrack and receives the messages it fires.
 * Start caches the level's event list and the music source; during a run Update compares the play
 * position with the events and launches the actions of those in range. A launched action comes
 * back to this same object as a message, and the receiver forwards it to an effect if the scene
 * has one. The names registered here, the kinds in Actions::GetValueType and the receivers'
 * parameters belong together and have to change together.
 */
#include "gameplay/music/EventsSystem.h"

#include <cmath>
#include <string>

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
  // The receiver's parameter must fit the value the action sends: a Color here, a float for
  // WhiteScreen, nothing for ScreenShake.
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

// Asking for the music source may build the music manager from its template. A missing level or
// list leaves musicEvents null, and ExecuteMusicActions then fires nothing.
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
  // The runner may appear after this object starts, so the search repeats until it succeeds.
  if (!playerController) playerController = engine::GameObject::FindWithTag("Player");
  if (playerController && IsGame && IsGame()) ExecuteMusicActions();
}

void EventsSystem::ExecuteMusicActions() {
  if (execute) {
    // After a firing in frame n the counter is 2: frame n+1 lowers it to 1, frame n+2 finds 1 and
    // re-arms, and frame n+3 looks at the events again. At 735 samples a frame (44100 Hz, 60
    // frames a second), an event fired 900 samples early is by then 1305 samples behind, outside
    // the window.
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
    // The window is open at both ends: an event at 50000 fires from 49001 to 50999.
    if (std::fabs(events[i].position - position) >= kWindowSamples) continue;
    // The outer index is tested again here because an action may have shortened the list.
    for (size_t k = 0; i < events.size() && k < events[i].actions.size(); ++k) {
      // A copy, so the action survives a change to the list while its message is handled.
      const Actions action = events[i].actions[k];
      action.LaunchEvent(gameObject());
      execute = true;
      // The reference events points into the component; once that is gone, the loop must not touch
      // it again.
      if (!musicEvents) return;
    }
  }
}

namespace {
// A music event whose effect is not in the scene shows nothing: say so, since only a level
// built without that effect gets here.
template <typename T>
bool Present(const engine::Handle<T>& instance, const char* message, const char* effect) {
  if (instance) return true;
  engine::Log::Error(std::string("[EventsSystem] ") + message + ": no " + effect + " in the scene");
  return false;
}
}  // namespace

void EventsSystem::BeatLinesDownAnimation(engine::Color color) {
  if (Present(BeatLinesAnimation::instance, "BeatLinesDownAnimation", "BeatLinesAnimation"))
    BeatLinesAnimation::Animate("down", color);
}
void EventsSystem::BeatLinesUpAnimation(engine::Color color) {
  if (Present(BeatLinesAnimation::instance, "BeatLinesUpAnimation", "BeatLinesAnimation"))
    BeatLinesAnimation::Animate("up", color);
}
void EventsSystem::WhiteScreen(float alpha) {
  if (Present(WhiteScreenEffect::instance, "WhiteScreen", "WhiteScreenEffect"))
    WhiteScreenEffect::WhiteScreen(alpha);
}
// Takes no value and has an effect of its own; PlayShake below drives the full-screen colour
// effect instead.
void EventsSystem::ScreenShake() {
  if (Present(ScreenShakeEffect::instance, "ScreenShake", "ScreenShakeEffect"))
    ScreenShakeEffect::ScreenShake();
}
void EventsSystem::ChangeBackgroundColor(engine::Color color) {
  if (Present(BackgroundBeat::instance, "ChangeBackgroundColor", "BackgroundBeat"))
    BackgroundBeat::ChangeBackgroundColor(color);
}
void EventsSystem::RestoreBackgroundColor() {
  if (Present(BackgroundBeat::instance, "RestoreBackgroundColor", "BackgroundBeat"))
    BackgroundBeat::RestoreBackgroundColor();
}
void EventsSystem::LerpBackgroundColor(engine::Color color) {
  if (Present(BackgroundBeat::instance, "LerpBackgroundColor", "BackgroundBeat"))
    BackgroundBeat::LerpBackgroundColor(color);
}
void EventsSystem::Smoke() {
  if (Present(SmokeMachinesEffect::instance, "Smoke", "SmokeMachinesEffect"))
    SmokeMachinesEffect::StartSmokeMachine();
}
void EventsSystem::FullScreenFX_Start(engine::Color color) {
  if (Present(FullScreenColorFX::Instance, "FullScreenFX_Start", "FullScreenColorFX"))
    FullScreenColorFX::StartFX(color);
}
void EventsSystem::FullScreenFX_SetTime(float time) {
  if (Present(FullScreenColorFX::Instance, "FullScreenFX_SetTime", "FullScreenColorFX"))
    FullScreenColorFX::SetTime(time);
}
void EventsSystem::PlayShake(float alpha) {
  if (Present(FullScreenColorFX::Instance, "PlayShake", "FullScreenColorFX"))
    FullScreenColorFX::PlayShake(alpha);
}
void EventsSystem::StopShake() {
  if (Present(FullScreenColorFX::Instance, "StopShake", "FullScreenColorFX")) FullScreenColorFX::StopShake();
}
// The message name must be spelled exactly like this in the registration, the kind table and the
// level data.
void EventsSystem::Shake_setLertTime(float value) {
  if (Present(FullScreenColorFX::Instance, "Shake_setLertTime", "FullScreenColorFX"))
    FullScreenColorFX::SetLerpTime(value);
}
