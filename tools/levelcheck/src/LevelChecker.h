#pragma once
// The level checker: reads a level map the way the game loads it and reports each rule a
// shipped level must keep, one problem per line ("MAP: problem"), naming the object and
// where it sits. The rules:
//   - exactly one "PlayerStart" and one "Finish", exactly three "GoldStar"s;
//   - a Killer floor under every pit between start and finish (and a Killer ceiling over
//     every open top once a gravity reverser can make the runner fall up);
//   - no trigger collider on the Ground layer (the runner's ground rays would hit it);
//   - the finish reached before the soundtrack ends, at the runner's speed;
//   - music events that name real receivers with well-formed values, in order, in the track;
//   - a template for every object class, and "Component.field" properties that it takes.
#include <string>
#include <vector>

#include "tools/levelcheck/src/TemplateExpander.h"

namespace levelcheck {

struct Problem {
  std::string map;      // as it was named to Check
  int objectId = 0;     // the map object it concerns, 0 for the map as a whole
  std::string message;  // names the object, its class and position where there is one
  std::string Line() const { return map + ": " + message; }
};

class LevelChecker {
 public:
  // The runner's constant speed (PlayerController::Speed), in units per second.
  static constexpr float kRunnerSpeed = 12;

  // What the checks need of the engine: the resource root at the assets folder, the
  // engine's components and the game's layer names. Call once before Check.
  static void PrepareEngine(const std::string& assetsDir);

  // Every problem of the map file; empty when it keeps every rule.
  std::vector<Problem> Check(const std::string& mapFile);

 private:
  TemplateExpander templates_;
};

}  // namespace levelcheck
