#pragma once
// The tween engine: makes tweens and advances them once per frame.
//
// A value tween drives a property through a getter and a setter, so the engine never
// holds the object itself; the caller's target id lets it find the tweens of an object:
//   Tweens::To(node, [node] { return node->Scale(); }, [node](Vector3 s) { node->SetScale(s); },
//              Vector3(2, 2, 2), 0.3f).SetEase(Ease::OutBack);
// Supported property types: float, int (rounded at every step), Vector2, Vector3, Color, Rect.
//
// Tweens made during Update (from callbacks) get their first step in the next Update.
// A tween whose getter, setter or callback throws is logged and killed; the rest go on.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
template <typename T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
Tween MakeAlphaTween(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                     float duration);
Sequence MakeSequence();

template <typename T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;
}  // namespace detail

class Tweens {
 public:
  // Restores the default settings. Calling it again is harmless.
  static void Init();
  // Runs Update once a frame on the application's loop (after the routines); once per process.
  static void Install();

  // Called once per frame by the application loop: scaled tweens advance by deltaTime,
  // unscaled ones by unscaledDeltaTime.
  static void Update(float deltaTime, float unscaledDeltaTime);

  // A tween of the getter's type from its value at start to `end` over `duration` seconds.
  template <typename Getter, typename Setter, typename End>
  static Tween To(Getter&& getter, Setter&& setter, End&& end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(detail::kTweenable<T>, "Tweens::To: the getter's type cannot be tweened");
    return detail::MakeValueTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                                     std::function<void(T)>(std::forward<Setter>(setter)),
                                     static_cast<T>(std::forward<End>(end)), duration);
  }
  // The same with its target set, so a shortcut is one line.
  template <typename Getter, typename Setter, typename End>
  static Tween To(const void* target, Getter&& getter, Setter&& setter, End&& end, float duration) {
    return To(std::forward<Getter>(getter), std::forward<Setter>(setter), std::forward<End>(end), duration)
        .SetTarget(target);
  }

  // A colour tween of the alpha alone: red, green and blue stay what the object has at each step.
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration) {
    return detail::MakeAlphaTween(std::move(getter), std::move(setter), endAlpha, duration);
  }

  static engine::Sequence Sequence() { return detail::MakeSequence(); }

  // Every tween with this target, inside sequences too. Returns how many were killed.
  static int Kill(const void* target, bool complete = false);
  static int Complete(const void* target);
  static bool IsTweening(const void* target);
  static int KillAll(bool complete = false);
  // Live tweens updated on their own (sequences count once).
  static int ActiveCount();

  // The ease of value tweens made from now on (OutQuad by default).
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();
};

}  // namespace engine
