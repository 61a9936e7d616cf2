#pragma once
// One entry of the effect catalogue ("FXs"), and the group label entries carry.
#include <memory>
#include <string>

#include "engine/Template.h"

// A group label of the catalogue.
struct EffectGroup {
  std::string Name;
};

struct Fx {
  // The effect's template; its name is the effect's name. Null for an empty entry.
  std::shared_ptr<engine::Prefab> TemplateObject;
  EffectGroup Group;
  // Instances created ahead during start-up.
  int InstancesCount = 1;

  std::string Name() const { return TemplateObject ? TemplateObject->name() : std::string(); }
};
