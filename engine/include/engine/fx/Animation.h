#pragma once
// The legacy animation player: holds named clips, plays one at a time, advances it in
// Update with Time::deltaTime, applies its curves and fires its events as their times
// pass. The clip's wrap mode (or the player's, when the clip leaves it at Once and the
// player says otherwise) decides what happens at the end.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/fx/AnimationClip.h"

namespace engine::fx {

class Animation : public Behaviour {
 public:
  // The default clip's name; the first clip when empty.
  std::string clip;
  bool playAutomatically = true;
  float speed = 1;
  std::vector<std::shared_ptr<AnimationClip>> clips;

  // Raised for each clip event as it fires (after the by-name message is sent).
  Event<const AnimationEvent&> EventFired{"Animation.EventFired"};

  // Plays the default clip from its start; false when there is none.
  bool Play();
  // Plays the named clip from its start; false (logged) for an unknown name.
  bool Play(const std::string& name);
  // Stops without moving the object back.
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }
  // Seconds into the playing clip (before wrapping).
  float time() const { return time_; }

  void AddClip(std::shared_ptr<AnimationClip> clip);
  AnimationClip* GetClip(const std::string& name) const;
  // Applies the playing clip at its current time.
  void Sample();
  // Advances the playing clip by dt seconds of clip time (times speed).
  void Step(float dt);

  const char* TypeName() const override { return "Animation"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void FireEvents(float from, float to, bool includeFrom);
  static float WrapTime(WrapMode mode, float t, float length);

  AnimationClip* playing_ = nullptr;
  float time_ = 0;
};

}  // namespace engine::fx
