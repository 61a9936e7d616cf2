/*
 * Checks a list of music events and collects the problems as lines of text, so that one bad event
 * does not hide the next. Check walks the events, testing position, order, length and field names,
 * and passes each action to CheckAction. That reads the fields through ReadValue, asks
 * ReceiverKind what the named method takes, and compares it with the kind that ReadKind finds in
 * the action. KindName turns kinds back into words for the messages. Nothing is kept between calls
 * except constant name sets.
 */
#include "tools/levelcheck/src/EventsChecker.h"

#include <algorithm>
#include <set>
#include <typeindex>

#include "engine/Template.h"
#include "gameplay/music/Actions.h"

namespace levelcheck {
namespace {

using Json = nlohmann::json;

// The receivers that take no value. Actions::GetValueType knows only those with one,
// answering None for these and for names nothing answers alike.
const std::set<std::string>& ReceiversWithoutValue() {
  static const std::set<std::string> names = {"ScreenShake", "RestoreBackgroundColor", "Smoke", "StopShake"};
  return names;
}

// The value field each kind reads, and whether a value is well-formed for it.
const char* ValueField(ValueType kind) {
  switch (kind) {
    case ValueType::Color:
      return "colorValue";
    case ValueType::Int:
      return "intValue";
    case ValueType::Float:
      return "floatValue";
    case ValueType::String:
      return "stringValue";
    case ValueType::Vector3:
      return "vectorValue";
    case ValueType::SceneObject:
      return "gameobjectValue";
    default:
      // No field is required for a kind without a value, None included.
      return nullptr;
  }
}

// The game's own readers, so the checker accepts exactly what a level load accepts.
std::string ReadValue(const std::string& field, const Json& value) {
  // The context receives the reader's message; the value read is thrown away, since only success
  // matters.
  engine::FieldContext ctx;
  bool ok = true;
  if (field == "methodName" || field == "stringValue" || field == "gameobjectValue") {
    std::string s;
    ok = engine::FieldCodec<std::string>::Read(value, s, ctx);
  } else if (field == "intValue") {
    int i = 0;
    ok = engine::FieldCodec<int>::Read(value, i, ctx);
  } else if (field == "floatValue") {
    float f = 0;
    ok = engine::FieldCodec<float>::Read(value, f, ctx);
  } else if (field == "colorValue" || field == "markerColor") {
    engine::Color c;
    ok = engine::FieldCodec<engine::Color>::Read(value, c, ctx);
  } else if (field == "vectorValue") {
    engine::Vector3 v;
    ok = engine::FieldCodec<engine::Vector3>::Read(value, v, ctx);
  }
  return ok ? std::string() : ctx.error;
}

// Accepts a kind by name or by number, but a number only if some registered name has it. Without a
// registration nothing is accepted.
std::optional<ValueType> ReadKind(const Json& value) {
  const auto* names = engine::EnumRegistry::Names(typeid(ValueType));
  if (value.is_string() && names) {
    auto it = names->find(value.get<std::string>());
    if (it != names->end()) return static_cast<ValueType>(it->second);
  } else if (value.is_number_integer() && names) {
    for (const auto& [name, v] : *names)
      if (v == value.get<long long>()) return static_cast<ValueType>(v);
  }
  return std::nullopt;
}

// Field errors are reported first; the checks after that build on one another, so each failing one
// ends the action.
void CheckAction(const Json& action, const std::string& where, std::vector<std::string>& problems) {
  static const std::set<std::string> kFields = {"methodName", "valueType",  "gameobjectValue",
                                                "intValue",   "floatValue", "stringValue",
                                                "colorValue", "vectorValue"};
  if (!action.is_object()) {
    problems.push_back(where + ": an action must be an object");
    return;
  }
  for (auto& [key, value] : action.items()) {
    if (!kFields.count(key)) {
      problems.push_back(where + ": unknown field '" + key + "'");
    } else if (key != "valueType") {
      // Every known value field present is read, even one the chosen kind does not use.
      std::string error = ReadValue(key, value);
      if (!error.empty()) problems.push_back(where + ": " + key + ": " + error);
    }
  }
  if (!action.contains("methodName") || !action["methodName"].is_string()) {
    problems.push_back(where + ": no methodName");
    return;
  }
  const std::string method = action["methodName"].get<std::string>();
  std::optional<ValueType> wanted = EventsChecker::ReceiverKind(method);
  if (!wanted) {
    problems.push_back(where + ": no receiver answers \"" + method + "\"");
    return;
  }
  // A missing valueType means None, so an action with only the methodName "Smoke" passes as it
  // stands.
  ValueType kind = ValueType::None;
  if (action.contains("valueType")) {
    std::optional<ValueType> read = ReadKind(action["valueType"]);
    if (!read) {
      problems.push_back(where + ": unknown valueType " + action["valueType"].dump());
      return;
    }
    kind = *read;
  }
  if (kind != *wanted) {
    problems.push_back(
        where + ": \"" + method + "\" takes " +
        (*wanted == ValueType::None ? std::string("no value") : EventsChecker::KindName(*wanted)) +
        ", but valueType is " + EventsChecker::KindName(kind));
    return;
  }
  // Reached only when the kinds agree; the field's content was already read above, so presence is
  // enough here.
  if (const char* field = ValueField(kind); field && !action.contains(field))
    problems.push_back(where + ": \"" + method + "\" needs its value in " + field);
}

}  // namespace

// None and nullopt differ: None is a receiver that takes nothing, nullopt a name without a
// receiver. The set must be asked first, or its names would come back as nullopt.
std::optional<ValueType> EventsChecker::ReceiverKind(const std::string& methodName) {
  if (ReceiversWithoutValue().count(methodName)) return ValueType::None;
  ValueType kind = Actions::GetValueType(methodName);
  if (kind == ValueType::None) return std::nullopt;
  return kind;
}

std::string EventsChecker::KindName(ValueType kind) {
  if (const auto* names = engine::EnumRegistry::Names(typeid(ValueType)))
    for (const auto& [name, v] : *names)
      if (v == static_cast<long long>(kind)) return name;
  // An unregistered kind is shown by its number, so a message can still be built.
  return std::to_string(static_cast<int>(kind));
}

// A lengthSamples of 0 or less turns off the test against the soundtrack's end.
std::vector<std::string> EventsChecker::Check(const Json& sidecar, int64_t lengthSamples) {
  std::vector<std::string> problems;
  if (!sidecar.is_object() || !sidecar.contains("events") || !sidecar["events"].is_array()) {
    problems.push_back("the music events need an \"events\" array");
    return problems;
  }
  static const std::set<std::string> kFields = {"position", "markerColor", "actions"};
  // The highest position so far; starting below 0 lets a first event at sample 0 pass.
  double previous = -1;
  std::string previousText;
  const Json& events = sidecar["events"];
  for (size_t i = 0; i < events.size(); ++i) {
    const Json& e = events[i];
    std::string where = "music event " + std::to_string(i);
    // The contains test must come before the lookup, as operator[] on a const json requires the
    // key to exist.
    if (!e.is_object() || !e.contains("position") || !e["position"].is_number() ||
        e["position"].get<double>() < 0) {
      problems.push_back(where + ": needs a position of 0 or more samples");
      continue;
    }
    const double position = e["position"].get<double>();
    where += " (sample " + e["position"].dump() + ")";
    if (position < previous)
      problems.push_back(where + ": out of order, after an event at sample " + previousText +
                         "; events must be in ascending order of position");
    // A late event does not lower the mark: with 100, 50, 70 both 50 and 70 are reported against
    // 100. Equal positions pass.
    if (position >= previous) {
      previous = position;
      previousText = e["position"].dump();
    }
    // Samples count from 0, so a position equal to the length is already outside.
    if (lengthSamples > 0 && position >= static_cast<double>(lengthSamples))
      problems.push_back(where + ": past the end of the soundtrack (" + std::to_string(lengthSamples) +
                         " samples)");
    for (auto& [key, value] : e.items()) {
      if (!kFields.count(key)) {
        problems.push_back(where + ": unknown field '" + key + "'");
      } else if (key == "markerColor") {
        std::string error = ReadValue(key, value);
        if (!error.empty()) problems.push_back(where + ": markerColor: " + error);
      }
    }
    // An event without actions is accepted.
    if (!e.contains("actions")) continue;
    if (!e["actions"].is_array()) {
      problems.push_back(where + ": actions must be an array");
      continue;
    }
    for (size_t k = 0; k < e["actions"].size(); ++k)
      CheckAction(e["actions"][k], where + ", action " + std::to_string(k), problems);
  }
  return problems;
}

}  // namespace levelcheck
