#pragma once
// Level-object templates as the game builds them: a node that copies another template
// ({"template": ...}) is expanded into that template with the node's keys laid over it,
// so the checker sees the layers, colliders and components a placed object really gets.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace levelcheck {

class TemplateExpander {
 public:
  // The expanded template at a resource path ("Prefabs/Coin") under the engine's resource
  // root; null with a message in error when it is missing or does not read.
  const nlohmann::json* Expanded(const std::string& path, std::string& error);

  // A template node ({"template": ..., "components": [...]}) expanded the same way.
  bool ExpandNode(const nlohmann::json& node, nlohmann::json& out, std::string& error) {
    return Expand(node, out, error, 0);
  }

  // Paths of nodes ("FallingTile/Tile") on the Ground layer that carry a trigger collider.
  static std::vector<std::string> GroundTriggers(const nlohmann::json& expanded);
  // Whether any node of the tree carries a trigger collider.
  static bool HasTrigger(const nlohmann::json& expanded);
  // Whether the root carries a component of that type (the one a "Type.field" property sets).
  static bool RootHasComponent(const nlohmann::json& expanded, const std::string& type);
  // The root's BoxCollider2D relative to the root's origin (scale applied); false without one.
  static bool RootBox(const nlohmann::json& expanded, engine::Vector2& offset, engine::Vector2& size);
  // The engine layer a node's "layer" value names (a number or a layer name), -1 if none.
  static int LayerOf(const nlohmann::json& value);

 private:
  bool Expand(const nlohmann::json& node, nlohmann::json& out, std::string& error, int depth);
  bool Load(const std::string& path, nlohmann::json& out, std::string& error, int depth);

  std::map<std::string, nlohmann::json> expanded_;
  std::map<std::string, std::string> errors_;
};

}  // namespace levelcheck
