/*
 * Maps effect kinds to names and back, for templates and messages, from one table.
 */
#include "gameplay/music/SfxType.h"

#include "engine/Template.h"

namespace {

// Indexed by the enum value, so the order must follow SfxType: entry 2 is "DEATH". A new kind also
// needs both limits of 6 below raised.
constexpr const char* kNames[] = {"CLICK_POSITIVE", "CLICK_NEGATIVE", "DEATH",
                                  "LEVEL_COMPLETE", "NEW_CHARACTER",  "COINS_FLY"};

// Templates name effect rows by these names.
}  // namespace

void RegisterSfxType() {
  std::vector<std::pair<std::string, SfxType>> names;
  for (int i = 0; i < 6; ++i) names.emplace_back(kNames[i], static_cast<SfxType>(i));
  engine::EnumRegistry::Register<SfxType>(names);
}

std::string SfxTypeName(SfxType type) {
  const int v = static_cast<int>(type);
  return v >= 0 && v < 6 ? kNames[v] : std::to_string(v);
}
