#pragma once
// A component whose field table is declared in a unit that never sees the JSON parser,
// as every game component's is: the readers it names must all work from there.
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace json_free {

enum class Mood { Calm, Wild };

struct Spot {
  int x = 0;
  std::string label;
};

class Lamp : public engine::Behaviour {
 public:
  bool on = false;
  int power = 0;
  unsigned long long serial = 0;
  double phase = 0;
  std::string title;
  Mood mood = Mood::Calm;
  engine::Vector2 size;
  engine::Color tint;
  std::vector<Spot> spots;
  std::map<std::string, std::vector<int>> groups;
  engine::Handle<engine::GameObject> target;
};

// Registers Lamp, Spot and Mood (idempotent).
void RegisterLamp();

}  // namespace json_free
