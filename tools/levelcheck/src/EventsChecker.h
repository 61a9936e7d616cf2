#pragma once
// Checks a level's music events (the "<map>.events.json" sidecar) against what the game
// does with them: every action names a receiver of the level's event system, with the
// value kind that receiver takes and a well-formed value; events run in ascending order
// of position, inside the soundtrack.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/music/ValueType.h"

namespace levelcheck {

class EventsChecker {
 public:
  // One message per problem. lengthSamples is the soundtrack's length, or 0 when it is
  // unknown (positions are then checked for order only).
  static std::vector<std::string> Check(const nlohmann::json& sidecar, int64_t lengthSamples);
  // The value kind a receiver takes; nullopt for a name that nothing answers.
  static std::optional<ValueType> ReceiverKind(const std::string& methodName);
  static std::string KindName(ValueType kind);
};

}  // namespace levelcheck
