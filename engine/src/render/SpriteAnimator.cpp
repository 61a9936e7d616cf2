/*
 * Steps the sprite on the same object through the frame names of a clip. Play chooses a clip and
 * rewinds frame and clock, Update moves the clock on and works out the frame from it, and
 * ShowFrame passes that frame's name to the sprite. The current clip is held as an index into
 * clips, so CurrentClip checks the range on each use and gives null once the index no longer fits.
 */
#include "engine/render/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/SpriteBase.h"

namespace engine {

SpriteBase* SpriteAnimator::sprite() const {
  return GetComponent<SpriteBase>();
}

const SpriteAnimationClip* SpriteAnimator::GetClipByName(const std::string& clipName) const {
  for (const auto& c : clips)
    if (c.name == clipName) return &c;
  return nullptr;
}

const SpriteAnimationClip* SpriteAnimator::CurrentClip() const {
  return clip_ >= 0 && clip_ < static_cast<int>(clips.size()) ? &clips[static_cast<size_t>(clip_)] : nullptr;
}

bool SpriteAnimator::IsPlaying(const std::string& clipName) const {
  const SpriteAnimationClip* c = CurrentClip();
  return isPlaying() && c && c->name == clipName;
}

bool SpriteAnimator::Play(const std::string& clipName) {
  const SpriteAnimationClip* c = GetClipByName(clipName);
  if (!c) {
    Log::Error(Str("[SpriteAnimator] ", name(), " has no clip '", clipName, "'"));
    return false;
  }
  int index = static_cast<int>(c - clips.data());
  // Asking for the clip that is already playing only lifts a pause; a stopped or finished clip
  // starts again from frame 0.
  if (playing_ && index == clip_) {
    paused_ = false;
    return true;
  }
  clip_ = index;
  frame_ = 0;
  clock_ = 0;
  playing_ = true;
  paused_ = false;
  ShowFrame();
  return true;
}

bool SpriteAnimator::Play() {
  if (const SpriteAnimationClip* c = CurrentClip()) return Play(c->name);
  if (!defaultClip.empty()) return Play(defaultClip);
  if (!clips.empty()) return Play(clips.front().name);
  Log::Error(Str("[SpriteAnimator] ", name(), " has no clips"));
  return false;
}

void SpriteAnimator::Stop() {
  playing_ = false;
  paused_ = false;
}

void SpriteAnimator::SetFrame(int frame) {
  const SpriteAnimationClip* c = CurrentClip();
  if (!c || c->frameCount() == 0) return;
  frame_ = std::clamp(frame, 0, c->frameCount() - 1);
  // Moves the clock to the start of the frame so Update carries on from there: frame 3 at 12 fps
  // puts it at 0.25 s.
  clock_ = c->fps > 0 ? frame_ / c->fps : 0;
  ShowFrame();
}

void SpriteAnimator::ShowFrame() {
  const SpriteAnimationClip* c = CurrentClip();
  SpriteBase* s = sprite();
  if (!c || !s || frame_ >= c->frameCount()) return;
  const std::string& want = c->frames[static_cast<size_t>(frame_)];
  // SetSprite marks the mesh for rebuilding, so it is skipped when the name is already shown.
  if (s->spriteName() != want) s->SetSprite(want);
}

void SpriteAnimator::Start() {
  if (playAutomatically && !playing_) Play();
}

void SpriteAnimator::Update() {
  const SpriteAnimationClip* c = CurrentClip();
  // Written as a negation so that a NaN fps stops here as well as zero or a negative one.
  if (!playing_ || paused_ || !c || c->frameCount() == 0 || !(c->fps > 0)) return;
  clock_ += Time::deltaTime();
  // A small allowance so that n frames' worth of deltas reaches frame n.
  int frame = static_cast<int>(std::floor(clock_ * c->fps + 1e-4f));
  if (c->wrapMode == SpriteClipWrap::Once && frame >= c->frameCount()) {
    frame_ = c->frameCount() - 1;
    ShowFrame();
    // Cleared before the event is raised, so a handler that calls Play starts the clip afresh and
    // its state is not overwritten afterwards.
    playing_ = false;
    AnimationCompleted.Raise(this, c);
    return;
  }
  if (c->wrapMode == SpriteClipWrap::Loop) {
    // Keep the clock within one loop so long runs keep their precision.
    float length = c->frameCount() / c->fps;
    if (clock_ >= length) clock_ = std::fmod(clock_, length);
  }
  // Wraps a frame number taken before the clock was cut back: with 4 frames, frame 9 becomes 1.
  frame %= c->frameCount();
  if (frame != frame_) {
    frame_ = frame;
    ShowFrame();
  }
}

}  // namespace engine
