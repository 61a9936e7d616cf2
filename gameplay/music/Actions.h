#pragma once
// One action of a music event: a message name sent by name to the level's event
// system, with at most one typed value.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "gameplay/music/ValueType.h"

class Actions {
 public:
  std::string methodName;
  ValueType valueType = ValueType::None;
  engine::Handle<engine::GameObject> gameobjectValue;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
  engine::Color colorValue;
  engine::Vector3 vectorValue;

  // Sends methodName to target (a receiver is required; the dispatcher reports a
  // message nobody answers). An empty name sends nothing.
  void LaunchEvent(engine::GameObject* target) const;
  // The value kind a receiver name takes; None for a name not in the table.
  static ValueType GetValueType(const std::string& methodName);
  // Authoring aid: valueType from methodName.
  void AssignValueType() { valueType = GetValueType(methodName); }
};
