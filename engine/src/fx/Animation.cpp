/*
 * Plays one clip at a time from the clips list and sends out its events. Update passes the frame
 * time to Step, which advances time_, poses the object through Sample and then gives the span just
 * covered to FireEvents. Repeating clips leave time_ unwrapped: WrapTime folds it for sampling,
 * while FireEvents needs the unfolded value to tell one cycle from the next. The playing clip is
 * held by a plain pointer, so it must stay in clips while it plays.
 */
#include "engine/fx/Animation.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::fx {

namespace {
// A frame that spans more cycles than this fires each event at most this many times.
constexpr long kMaxCyclesPerStep = 64;
}  // namespace

void Animation::Start() {
  if (playAutomatically && !playing_) Play();
}

void Animation::Update() {
  Step(Time::deltaTime());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c) {
  if (c) clips.push_back(std::move(c));
}

AnimationClip* Animation::GetClip(const std::string& name) const {
  for (const auto& c : clips)
    if (c && c->name == name) return c.get();
  return nullptr;
}

bool Animation::Play() {
  if (!clip.empty()) return Play(clip);
  for (const auto& c : clips)
    if (c) return Play(c->name);
  return false;
}

bool Animation::Play(const std::string& name) {
  AnimationClip* c = GetClip(name);
  if (!c) {
    Log::Warning("[Animation] No clip '" + name + "' on " +
                 (gameObject() ? gameObject()->name() : std::string("?")));
    return false;
  }
  // Both fields are set before Sample and FireEvents, which read them. A handler called from there
  // may already stop or replace the clip, yet Play still returns true.
  playing_ = c;
  time_ = 0;
  Sample();
  // Events at the very start fire now, as the clip begins.
  FireEvents(0, 0, true);
  return true;
}

void Animation::Stop() {
  playing_ = nullptr;
}

void Animation::Stop(const std::string& name) {
  if (IsPlaying(name)) Stop();
}

float Animation::WrapTime(WrapMode mode, float t, float length) {
  if (length <= 0) return 0;
  switch (mode) {
    case WrapMode::Loop:
      return Mathf::Repeat(t, length);
    case WrapMode::PingPong:
      return Mathf::PingPong(t, length);
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return Mathf::Clamp(t, 0.0f, length);
  }
  return t;
}

void Animation::Sample() {
  if (playing_)
    playing_->SampleAnimation(gameObject(), WrapTime(playing_->wrapMode, time_, playing_->length()));
}

void Animation::Step(float dt) {
  if (!playing_) return;
  AnimationClip* c = playing_;
  const float from = time_;
  time_ += dt * speed;
  const float len = c->length();
  const bool ends = c->wrapMode == WrapMode::Once && time_ >= len;
  if (ends) time_ = len;
  Sample();
  FireEvents(from, time_, false);
  // A handler may have called Play during FireEvents. The time check catches a restart of this
  // same clip, which put time_ back to 0 and must go on playing.
  if (ends && playing_ == c && time_ >= len) playing_ = nullptr;
}

void Animation::FireEvents(float from, float to, bool includeFrom) {
  AnimationClip* c = playing_;
  if (!c || c->events.empty()) return;
  const float len = c->length();
  const bool cycles = (c->wrapMode == WrapMode::Loop || c->wrapMode == WrapMode::PingPong) && len > 0;
  long first = cycles ? static_cast<long>(std::floor(from / len)) : 0;
  long last = cycles ? static_cast<long>(std::floor(to / len)) : 0;
  if (last - first > kMaxCyclesPerStep) first = last - kMaxCyclesPerStep;
  for (long k = first; k <= last; ++k) {
    const bool backwards = c->wrapMode == WrapMode::PingPong && (k % 2 != 0);
    // Backward cycles meet the events in reverse order.
    for (size_t n = 0; n < c->events.size(); ++n) {
      const AnimationEvent& e = c->events[backwards ? c->events.size() - 1 - n : n];
      // Places the event on the unwrapped time line. With a PingPong clip of length 2 and an event
      // at 0.5, cycle 1 runs backwards and meets it at 1 * 2 + (2 - 0.5) = 3.5.
      float at = cycles ? k * len + (backwards ? len - e.time : e.time) : e.time;
      // The start of the span is left out in normal steps, because the step before ended there and
      // has already fired that instant.
      bool due = includeFrom ? (at >= from && at <= to) : (at > from && at <= to);
      if (!due) continue;
      AnimationEvent copy = e;  // the clip may change under a handler
      if (!copy.functionName.empty() && gameObject()) {
        // One argument at most is sent: the string wins over the int, and the int over the float.
        MessageArg arg;
        if (!copy.stringParameter.empty())
          arg = copy.stringParameter;
        else if (copy.intParameter != 0)
          arg = copy.intParameter;
        else if (copy.floatParameter != 0)
          arg = copy.floatParameter;
        gameObject()->SendMessage(copy.functionName, arg, SendMessageOptions::DontRequireReceiver);
      }
      EventFired.Raise(copy);
      if (playing_ != c) return;  // a handler stopped or switched the clip
    }
  }
}

}  // namespace engine::fx
