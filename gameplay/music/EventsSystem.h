#pragma once
// Watches the music position each frame of a run and fires the level's music
// events whose position is within 1000 samples; after a firing the next two frames
// are skipped. It is also the receiver of the actions it fires (by message name).
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/music/MusicEvents.h"

class EventsSystem : public engine::Behaviour {
 public:
  ~EventsSystem() override;
  const char* TypeName() const override { return "EventsSystem"; }

  static constexpr int kWindowSamples = 1000;

  // Whether the runner is moving and reading input (the runner's IsGame flag). It
  // is asked only once an object tagged "Player" exists; until the run state is
  // wired in it reads false.
  static std::function<bool()> IsGame;

  void Start() override { InitActions(); }
  void Update() override;

  void InitActions();
  void ExecuteMusicActions();

  // Receivers of the music-event actions, reached by message name; each only forwards
  // to the effect that the name stands for.
  void BeatLinesDownAnimation(engine::Color color);
  void BeatLinesUpAnimation(engine::Color color);
  void WhiteScreen(float alpha);
  void ScreenShake();
  void ChangeBackgroundColor(engine::Color color);
  void RestoreBackgroundColor();
  void LerpBackgroundColor(engine::Color color);
  void Smoke();
  void FullScreenFX_Start(engine::Color color);
  void FullScreenFX_SetTime(float time);
  void PlayShake(float alpha);
  void StopShake();
  void Shake_setLertTime(float value);

  // The object tagged "TileMap" (the level), its music events, the runner.
  engine::Handle<engine::GameObject> levelManager;
  engine::Handle<MusicEvents> musicEvents;
  engine::Handle<engine::GameObject> playerController;
  engine::Handle<engine::AudioSource> audioSource;
  static constexpr int startFrames = 2;
  int currentFrames = 0;
  bool execute = false;
};
