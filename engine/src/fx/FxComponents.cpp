/*
 * Teaches the JSON loader the effect types: how to read curves and gradients, and which fields the
 * records and the three components expose. RegisterFxComponents is the entry point; it registers
 * enums and records first, then ParticleSystem, TrailRenderer and Animation. Loading a component
 * later runs the callbacks given here, which hand nested values on to the matching FieldCodec. A
 * reader returns false on bad input, with the reason given through the FieldContext, and callers
 * pass that false upwards. The FieldCodec specialisations must stay above the registrations, since
 * C++ requires them to be declared before their first use.
 */
#include "engine/fx/FxComponents.h"

#include <nlohmann/json.hpp>

#include "engine/Template.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace engine {

// Readers for the effect value types (see FxComponents.h for the forms).
template <>
struct FieldCodec<fx::AnimationCurve> {
  // Keys gather in a local list and reach v only once all of them are good, so a failed read
  // leaves the old curve in place. Keys may come in any order because SetKeys sorts them. An empty
  // array is accepted and gives a curve without keys, which evaluates to 0.
  static bool Read(const Json& j, fx::AnimationCurve& v, FieldContext& c) {
    if (!j.is_array()) return c.Fail("expected an array of [time, value] keys");
    std::vector<fx::Keyframe> keys;
    for (const Json& k : j) {
      // The tangent slots start as kAuto, so a two-number key leaves them for SetKeys instead of
      // forcing them flat with 0.
      float f[4] = {0, 0, fx::Keyframe::kAuto, fx::Keyframe::kAuto};
      if (!k.is_array() || (k.size() != 2 && k.size() != 4))
        return c.Fail("a key is [time, value] or [time, value, in, out]");
      for (size_t i = 0; i < k.size(); ++i) {
        if (!k[i].is_number()) return c.Fail("expected numbers in a key");
        f[i] = k[i].get<float>();
      }
      keys.push_back({f[0], f[1], f[2], f[3]});
    }
    v.SetKeys(std::move(keys));
    return true;
  }
};

template <>
struct FieldCodec<fx::MinMaxCurve> {
  // The JSON type selects the form: 3 is a single value, [1, 3] is a pair, and an object with
  // "curve" is a curve with an optional multiplier. The pair is passed on in the order written; it
  // is not sorted here. In all three forms v is assigned last, after every check has passed.
  static bool Read(const Json& j, fx::MinMaxCurve& v, FieldContext& c) {
    if (j.is_number()) {
      v = fx::MinMaxCurve(j.get<float>());
      return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
      v = fx::MinMaxCurve(j[0].get<float>(), j[1].get<float>());
      return true;
    }
    if (j.is_object() && j.contains("curve")) {
      fx::AnimationCurve curve;
      // The nested reader has already reported what went wrong through c, so calling Fail again
      // here would add nothing.
      if (!FieldCodec<fx::AnimationCurve>::Read(j["curve"], curve, c)) return false;
      float multiplier = 1;
      if (j.contains("multiplier")) {
        if (!j["multiplier"].is_number()) return c.Fail("expected a number for multiplier");
        multiplier = j["multiplier"].get<float>();
      }
      v = fx::MinMaxCurve(multiplier, std::move(curve));
      return true;
    }
    return c.Fail("expected a number, [min, max] or { \"curve\": ... }");
  }
};

template <>
struct FieldCodec<fx::Gradient> {
  static bool Read(const Json& j, fx::Gradient& v, FieldContext& c) {
    if (!j.is_object()) return c.Fail("expected a gradient object");
    // Starting from the present keys lets a gradient that lists only alphaKeys keep its colour
    // keys, and the other way round.
    std::vector<fx::GradientColorKey> colorKeys = v.colorKeys();
    std::vector<fx::GradientAlphaKey> alphaKeys = v.alphaKeys();
    for (auto& [key, value] : j.items()) {
      if (key == "colorKeys") {
        if (!FieldCodec<std::vector<fx::GradientColorKey>>::Read(value, colorKeys, c)) return false;
      } else if (key == "alphaKeys") {
        if (!FieldCodec<std::vector<fx::GradientAlphaKey>>::Read(value, alphaKeys, c)) return false;
      } else if (key == "mode") {
        if (!FieldCodec<fx::GradientMode>::Read(value, v.mode, c)) return false;
      } else {
        // Unknown names are errors, so a misspelt key list is reported and does not quietly leave
        // the old keys.
        return c.Fail("unknown field '" + key + "' of a gradient");
      }
    }
    // Both lists are set together after the loop, because the fields may appear in any order and
    // SetKeys takes the two at once.
    v.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    return true;
  }
};

template <>
struct FieldCodec<fx::MinMaxGradient> {
  static bool Read(const Json& j, fx::MinMaxGradient& v, FieldContext& c) {
    if (j.is_object()) {
      if (!j.contains("gradient") || j.size() != 1) return c.Fail("expected { \"gradient\": ... }");
      // The gradient is read in place, not built anew, so key lists the JSON omits stay as they
      // were in v.
      v.mode = fx::GradientValueMode::Gradient;
      return FieldCodec<fx::Gradient>::Read(j["gradient"], v.gradient, c);
    }
    // Two items can mean two colours or be the start of a numeric colour. The first item decides:
    // if it is a number, the whole array goes to ReadColor below as one colour.
    if (j.is_array() && j.size() == 2 && !j[0].is_number()) {
      Color a, b;
      if (!ReadColor(j[0], a, c) || !ReadColor(j[1], b, c)) return false;
      v = fx::MinMaxGradient(a, b);
      return true;
    }
    Color col;
    if (!ReadColor(j, col, c)) return false;
    v = fx::MinMaxGradient(col);
    return true;
  }
};

}  // namespace engine

namespace engine::fx {

namespace {
// The strings are the names used in the data files, so they must stay stable even if a member is
// renamed. Each record needs its members' types to be readable, which is what the enums here and
// the FieldCodec specialisations above provide.
void RegisterRecords() {
  EnumRegistry::Register<GradientMode>({{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
  EnumRegistry::Register<SimulationSpace>(
      {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  EnumRegistry::Register<ShapeType>({{"Point", ShapeType::Point},
                                     {"Circle", ShapeType::Circle},
                                     {"Cone", ShapeType::Cone},
                                     {"Box", ShapeType::Box}});
  EnumRegistry::Register<WrapMode>({{"Once", WrapMode::Once},
                                    {"Loop", WrapMode::Loop},
                                    {"PingPong", WrapMode::PingPong},
                                    {"ClampForever", WrapMode::ClampForever}});
  RegisterRecord<GradientColorKey>(
      [](auto& f) { f.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time); });
  RegisterRecord<GradientAlphaKey>(
      [](auto& f) { f.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time); });
  RegisterRecord<Burst>([](auto& f) {
    f.Field("time", &Burst::time)
        .Field("count", &Burst::count)
        .Field("cycleCount", &Burst::cycleCount)
        .Field("repeatInterval", &Burst::repeatInterval);
  });
  RegisterRecord<MainModule>([](auto& f) {
    f.Field("duration", &MainModule::duration)
        .Field("loop", &MainModule::loop)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("startSpeed", &MainModule::startSpeed)
        .Field("startSize", &MainModule::startSize)
        .Field("startRotation", &MainModule::startRotation)
        .Field("startColor", &MainModule::startColor)
        .Field("gravityModifier", &MainModule::gravityModifier)
        .Field("simulationSpace", &MainModule::simulationSpace)
        .Field("maxParticles", &MainModule::maxParticles);
  });
  RegisterRecord<EmissionModule>([](auto& f) {
    f.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTime", &EmissionModule::rateOverTime)
        .Field("bursts", &EmissionModule::bursts);
  });
  RegisterRecord<ShapeModule>([](auto& f) {
    f.Field("shapeType", &ShapeModule::shapeType)
        .Field("radius", &ShapeModule::radius)
        .Field("angle", &ShapeModule::angle)
        .Field("boxSize", &ShapeModule::boxSize);
  });
  RegisterRecord<ColorOverLifetimeModule>([](auto& f) {
    f.Field("enabled", &ColorOverLifetimeModule::enabled).Field("color", &ColorOverLifetimeModule::color);
  });
  RegisterRecord<SizeOverLifetimeModule>([](auto& f) {
    f.Field("enabled", &SizeOverLifetimeModule::enabled).Field("size", &SizeOverLifetimeModule::size);
  });
  RegisterRecord<AnimationCurveBinding>([](auto& f) {
    f.Field("path", &AnimationCurveBinding::path)
        .Field("property", &AnimationCurveBinding::property)
        .Field("curve", &AnimationCurveBinding::curve);
  });
  RegisterRecord<AnimationEvent>([](auto& f) {
    f.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter);
  });
  // The JSON name "length" fills lengthOverride. Left at 0 or below, it has no effect, and
  // AnimationClip::length works the duration out from the curves and events.
  RegisterRecord<AnimationClip>([](auto& f) {
    f.Field("name", &AnimationClip::name)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("length", &AnimationClip::lengthOverride)
        .Custom("curves",
                [](AnimationClip& clip, const Json& j, FieldContext& c) {
                  // This reads straight into the clip, so clip.curves may already have changed
                  // when a property check below fails.
                  if (!FieldCodec<std::vector<AnimationCurveBinding>>::Read(j, clip.curves, c)) return false;
                  // SampleAnimation silently skips a property it cannot parse. Checking here turns
                  // a slip such as "localPosition.w" into a load error that names it.
                  for (const auto& b : clip.curves)
                    if (!AnimationClip::IsKnownProperty(b.property))
                      return c.Fail("unknown animated property '" + b.property + "'");
                  return true;
                })
        .Custom("events", [](AnimationClip& clip, const Json& j, FieldContext& c) {
          // Events go through a local list and SetEvents, not directly into the member, because
          // playback needs them sorted by time.
          std::vector<AnimationEvent> events;
          if (!FieldCodec<std::vector<AnimationEvent>>::Read(j, events, c)) return false;
          clip.SetEvents(std::move(events));
          return true;
        });
  });
}
}  // namespace

// May be called repeatedly: the work hangs on a function-local static, which C++ initialises once
// even if several threads arrive together. Later calls find it done and register nothing twice.
void RegisterFxComponents() {
  static const bool done = [] {
    RegisterRecords();
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem", [](FieldTable<ParticleSystem>& f) {
      f.Custom("enabled",
               [](ParticleSystem& p, const Json& j, FieldContext& c) {
                 // The flag is read into a local and applied through SetEnabled, so that the
                 // component's own method makes the change. If the value is not readable, the
                 // component keeps its state.
                 bool on = true;
                 if (!FieldCodec<bool>::Read(j, on, c)) return false;
                 p.SetEnabled(on);
                 return true;
               })
          .Custom("sortingOrder", [](ParticleSystem& r, const Json& j,
                                     FieldContext& c) { return FieldCodec<int>::Read(j, r.sortingOrder, c); })
          .Field("main", &ParticleSystem::main)
          .Field("emission", &ParticleSystem::emission)
          .Field("shape", &ParticleSystem::shape)
          .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
          .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
          .Field("texture", &ParticleSystem::texture)
          .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
          .Field("randomSeed", &ParticleSystem::randomSeed);
    });
    // The same pattern as for ParticleSystem: the enabled flag goes through its setter, and the
    // remaining fields are bound to members.
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer", [](FieldTable<TrailRenderer>& f) {
      f.Custom("enabled",
               [](TrailRenderer& t, const Json& j, FieldContext& c) {
                 bool on = true;
                 if (!FieldCodec<bool>::Read(j, on, c)) return false;
                 t.SetEnabled(on);
                 return true;
               })
          .Custom("sortingOrder", [](TrailRenderer& r, const Json& j,
                                     FieldContext& c) { return FieldCodec<int>::Read(j, r.sortingOrder, c); })
          .Field("time", &TrailRenderer::time)
          .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
          .Field("widthCurve", &TrailRenderer::widthCurve)
          .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
          .Field("colorGradient", &TrailRenderer::colorGradient)
          .Field("emitting", &TrailRenderer::emitting)
          .Field("texture", &TrailRenderer::texture);
    });
    ComponentRegistry::Register<Animation>("Animation", [](FieldTable<Animation>& f) {
      f.Field("clip", &Animation::clip)
          .Field("playAutomatically", &Animation::playAutomatically)
          .Field("speed", &Animation::speed)
          .Custom("clips", [](Animation& a, const Json& j, FieldContext& c) {
            // Clips are read by value first, so a mistake in any of them returns before the
            // component's list is touched.
            std::vector<AnimationClip> read;
            if (!FieldCodec<std::vector<AnimationClip>>::Read(j, read, c)) return false;
            // The list given replaces the old one and does not add to it; an empty array leaves no
            // clips. Each clip is moved into its own shared_ptr, the form in which Animation
            // stores clips.
            a.clips.clear();
            for (auto& clip : read) a.clips.push_back(std::make_shared<AnimationClip>(std::move(clip)));
            return true;
          });
    });
    return true;
  }();
  (void)done;
}

}  // namespace engine::fx
