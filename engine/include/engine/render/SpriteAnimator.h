#pragma once
// Flip-book animation of a toolkit sprite on the same object: named clips of sprite names
// played at a frame rate, looping or once. A clip played once stops on its last frame and
// raises AnimationCompleted.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

class SpriteBase;

enum class SpriteClipWrap { Loop, Once };

struct SpriteAnimationClip {
  std::string name;
  std::vector<std::string> frames;  // sprite names in the sprite's collection
  float fps = 12;
  SpriteClipWrap wrapMode = SpriteClipWrap::Loop;
  int frameCount() const { return static_cast<int>(frames.size()); }
};

class SpriteAnimator : public Behaviour {
 public:
  const char* TypeName() const override { return "SpriteAnimator"; }

  std::vector<SpriteAnimationClip> clips;
  std::string defaultClip;  // "" is the first clip
  bool playAutomatically = false;
  // Raised when a clip played once reaches its end.
  Event<SpriteAnimator*, const SpriteAnimationClip*> AnimationCompleted{"SpriteAnimator.AnimationCompleted"};

  // Starts the clip from its first frame, unless it is already playing (then it goes on).
  // An unknown name logs an error and changes nothing.
  bool Play(const std::string& clipName);
  // The current clip, or the default one.
  bool Play();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  void Stop();

  bool isPlaying() const { return playing_ && !paused_; }
  bool IsPlaying(const std::string& clipName) const;
  bool paused() const { return paused_; }
  const SpriteAnimationClip* CurrentClip() const;
  const SpriteAnimationClip* GetClipByName(const std::string& clipName) const;
  int currentFrame() const { return frame_; }
  // Shows that frame of the current clip now; playback goes on from it.
  void SetFrame(int frame);
  // The sprite it animates: the first toolkit sprite on the object.
  SpriteBase* sprite() const;

  void Start() override;
  void Update() override;

 private:
  void ShowFrame();
  int clip_ = -1;
  int frame_ = 0;
  float clock_ = 0;  // seconds into the clip
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
