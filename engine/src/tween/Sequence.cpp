/*
 * Chained builder calls that forward to the SequenceCore behind core_ and return *this. AsSequence
 * yields nullptr for an empty handle or a plain tween, and the call then does nothing. The core's
 * true or false result is not passed on to the caller.
 */
#include "engine/tween/Sequence.h"

#include "SequenceCore.h"
#include "engine/Log.h"

namespace engine {
namespace {

detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
  if (!core || !core->IsSequence()) return nullptr;
  return static_cast<detail::SequenceCore*>(core.get());
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = AsSequence(core_)) s->Add(s->End(), tween.Core());
  return *this;
}

// After appending a 1 s tween and a 0.5 s interval to an empty sequence, Join starts at 0 but
// Append at 1.5, since intervals leave LastStart alone.
Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = AsSequence(core_)) s->Add(s->LastStart(), tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  if (auto* s = AsSequence(core_)) s->Add(time, tween.Core());
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (auto* s = AsSequence(core_)) s->AddCallback(s->End(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
  if (auto* s = AsSequence(core_)) s->AddCallback(time, std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = AsSequence(core_)) s->AddInterval(seconds);
  return *this;
}

}  // namespace engine
