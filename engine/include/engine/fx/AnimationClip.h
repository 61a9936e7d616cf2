#pragma once
// A keyframe clip for the Animation player: curves on properties of the animated object
// or of objects below it (by relative path), and events at times.
//
// Properties: "localPosition.x|y|z", "localEulerAngles.x|y|z" (degrees), "localScale.x|y|z",
// "color.r|g|b|a" (through the first ColorAnimatable component on the object) and
// "active" (the object's active flag, on at values of 0.5 and above).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/fx/AnimationCurve.h"

namespace engine {
class GameObject;

namespace fx {

enum class WrapMode {
  Once,          // plays to the end, leaves the last frame applied and stops
  Loop,          // starts again from the beginning
  PingPong,      // back and forth
  ClampForever,  // holds the last frame and keeps playing
};

// Implemented by components whose colour a clip may drive (sprites, labels).
class ColorAnimatable {
 public:
  virtual ~ColorAnimatable() = default;
  virtual Color animatedColor() const = 0;
  virtual void SetAnimatedColor(Color color) = 0;
};

struct AnimationCurveBinding {
  std::string path;      // "" the animated object itself, "Child/Sub" below it
  std::string property;  // see above
  AnimationCurve curve;
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;  // sent to the animated object by name
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

class AnimationClip {
 public:
  std::string name;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationCurveBinding> curves;
  std::vector<AnimationEvent> events;  // kept sorted by time by SetEvents
  // 0: the end of the longest curve.
  float lengthOverride = 0;

  float length() const;
  void SetEvents(std::vector<AnimationEvent> events);
  // Writes every curve at `time` (clip seconds) onto root and the objects below it.
  // Unknown properties and paths that lead nowhere are skipped.
  void SampleAnimation(GameObject* root, float time) const;
  // True when the property name is one a clip can drive.
  static bool IsKnownProperty(const std::string& property);
};

}  // namespace fx
}  // namespace engine
