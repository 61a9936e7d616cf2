/*
 * Holds keyed curves and timed events, and writes the curves' values onto a GameObject and its
 * descendants. SampleAnimation resolves each binding anew on every call: Parse splits the property
 * name into a group and an axis, and the path picks the transform. Curves apply in list order, so
 * a later one wins if two drive the same value.
 */
#include "engine/fx/AnimationClip.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine::fx {

namespace {
enum class Group { Position, Euler, Scale, Color, Active, None };

struct Property {
  Group group = Group::None;
  int axis = 0;
};

Property Parse(const std::string& name) {
  if (name == "active") return {Group::Active, 0};
  auto dot = name.find('.');
  // Exactly one character must follow the first dot: in "localPosition.x" the dot is at 13 and the
  // size is 15. Anything else yields Group::None.
  if (dot == std::string::npos || dot + 2 != name.size()) return {};
  std::string head = name.substr(0, dot);
  char c = name[dot + 1];
  if (head == "color") {
    const std::string channels = "rgba";
    auto i = channels.find(c);
    return i == std::string::npos ? Property{} : Property{Group::Color, static_cast<int>(i)};
  }
  const std::string axes = "xyz";
  auto i = axes.find(c);
  if (i == std::string::npos) return {};
  int axis = static_cast<int>(i);
  if (head == "localPosition") return {Group::Position, axis};
  if (head == "localEulerAngles") return {Group::Euler, axis};
  if (head == "localScale") return {Group::Scale, axis};
  return {};
}

float& Axis(Vector3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
float& Channel(Color& c, int i) {
  return i == 0 ? c.r : (i == 1 ? c.g : (i == 2 ? c.b : c.a));
}
}  // namespace

bool AnimationClip::IsKnownProperty(const std::string& property) {
  return Parse(property).group != Group::None;
}

float AnimationClip::length() const {
  if (lengthOverride > 0) return lengthOverride;
  float end = 0;
  for (const auto& b : curves) end = std::max(end, b.curve.EndTime());
  // Events count too, so with the last key at 1 and an event at 1.5 the clip lasts 1.5 and
  // playback reaches that event.
  for (const auto& e : events) end = std::max(end, e.time);
  return end;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> list) {
  // Animation::FireEvents walks this list backwards on reverse cycles and relies on the time
  // order. The stable sort keeps events with equal times in the order given.
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.time < b.time; });
  events = std::move(list);
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
  if (!root) return;
  for (const auto& b : curves) {
    Property p = Parse(b.property);
    if (p.group == Group::None || b.curve.empty()) continue;
    Transform* t = b.path.empty() ? root->transform() : root->transform()->Find(b.path);
    // A binding whose target is not found is passed over, and the other curves still apply.
    if (!t) continue;
    float v = b.curve.Evaluate(time);
    switch (p.group) {
      case Group::Position: {
        // Read, change one axis, write back: the other two axes keep what they had, or what an
        // earlier curve just set.
        Vector3 pos = t->localPosition();
        Axis(pos, p.axis) = v;
        t->SetLocalPosition(pos);
        break;
      }
      case Group::Euler: {
        Vector3 e = t->localEulerAngles();
        Axis(e, p.axis) = v;
        t->SetLocalEulerAngles(e);
        break;
      }
      case Group::Scale: {
        Vector3 s = t->localScale();
        Axis(s, p.axis) = v;
        t->SetLocalScale(s);
        break;
      }
      case Group::Color: {
        for (auto& c : t->gameObject()->components()) {
          if (auto* target = dynamic_cast<ColorAnimatable*>(c.get())) {
            Color col = target->animatedColor();
            Channel(col, p.axis) = v;
            target->SetAnimatedColor(col);
            // Leaves the component loop, so just the first ColorAnimatable on the object is
            // tinted.
            break;
          }
        }
        break;
      }
      case Group::Active:
        // The curve acts as a switch at 0.5, and SetActive is called only when the state really
        // changes.
        if (t->gameObject()->activeSelf() != (v >= 0.5f)) t->gameObject()->SetActive(v >= 0.5f);
        break;
      case Group::None:
        break;
    }
  }
}

}  // namespace engine::fx
