/*
 * Turns a template file into one full JSON node tree and answers questions about it. Load and
 * Expand call each other: Load finds, parses and caches a file by its path, and Expand starts from
 * the template a node copies and lays the node's own fields over it. Results and errors are both
 * cached, so later requests for a path skip the file. The queries on triggers, components and
 * boxes work on the expanded tree alone, without building engine objects.
 */
#include "tools/levelcheck/src/TemplateExpander.h"

#include <cmath>

#include "engine/File.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "gameplay/camera/LayerHelper.h"

namespace levelcheck {
namespace {

using Json = nlohmann::json;

// The engine refuses deeper nesting; a template that copies itself stops here too.
constexpr int kMaxDepth = 16;

bool IsCollider(const std::string& type) {
  const std::string suffix = "Collider2D";
  return type.size() > suffix.size() && type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Looks at this node's own components, not at its children's. An isTrigger that is missing or not
// a boolean counts as false.
bool CarriesTrigger(const Json& node) {
  if (!node.contains("components") || !node["components"].is_array()) return false;
  for (const Json& c : node["components"])
    if (c.is_object() && IsCollider(c.value("type", "")) && c.contains("isTrigger") &&
        c["isTrigger"].is_boolean() && c["isTrigger"].get<bool>())
      return true;
  return false;
}

// Visits every node with its path of names from the root.
template <typename F>
void Walk(const Json& node, const std::string& path, F&& visit) {
  visit(node, path);
  if (!node.contains("children") || !node["children"].is_array()) return;
  for (const Json& child : node["children"])
    if (child.is_object()) Walk(child, path + "/" + child.value("name", "GameObject"), visit);
}

// Extra elements are ignored, so a three-part scale serves for x and y. An array that is too short
// leaves out untouched, and the defaults in RootBox then stand.
bool ReadFloats(const Json& j, float* out, size_t count) {
  if (!j.is_array() || j.size() < count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

}  // namespace

int TemplateExpander::LayerOf(const Json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (!value.is_string()) return -1;
  const std::string name = value.get<std::string>();
  // The game's layer names, even before anything has named the engine's layers.
  if (name == "Ground") return LayerHelper::Ground;
  return engine::LayerMask::NameToLayer(name);
}

// For a path not cached yet, error must be empty on entry, since any text in it counts as a
// failure. Messages nest on the way out: if A copies a missing B, the caller of A sees "template
// 'A': no template 'B'".
bool TemplateExpander::Load(const std::string& path, Json& out, std::string& error, int depth) {
  if (auto it = expanded_.find(path); it != expanded_.end()) {
    out = it->second;
    return true;
  }
  if (auto it = errors_.find(path); it != errors_.end()) {
    error = it->second;
    return false;
  }
  std::string file = engine::Resources::Resolve(path, {".json"});
  Json raw;
  if (file.empty()) {
    error = "no template '" + path + "'";
  } else {
    auto text = engine::File::ReadAllText(file);
    if (text) raw = Json::parse(*text, nullptr, false);
    if (!text || raw.is_discarded() || !raw.is_object())
      error = "template '" + path + "' is not a JSON object";
  }
  if (error.empty() && !Expand(raw, out, error, depth)) error = "template '" + path + "': " + error;
  if (!error.empty()) {
    errors_[path] = error;
    return false;
  }
  // Stored only after the whole expansion, so a template that copies itself does not find itself
  // in the cache and runs on to the depth limit instead.
  expanded_[path] = out;
  return true;
}

bool TemplateExpander::Expand(const Json& node, Json& out, std::string& error, int depth) {
  if (!node.is_object()) {
    error = "a node must be an object";
    return false;
  }
  if (node.contains("template")) {
    if (!node["template"].is_string()) {
      error = "a copy names its template by a string";
      return false;
    }
    if (depth >= kMaxDepth) {
      error = "templates nested too deep at '" + node["template"].get<std::string>() + "'";
      return false;
    }
    if (!Load(node["template"].get<std::string>(), out, error, depth + 1)) return false;
  } else {
    out = Json::object();
  }
  for (auto& [key, value] : node.items()) {
    if (key == "template" || key == "children") continue;
    if (key != "components" || !value.is_array() || !out.contains("components")) {
      out[key] = value;
      continue;
    }
    // A component entry of a copy sets fields on the copy's component of that type, or adds one.
    Json& mine = out["components"];
    for (const Json& c : value) {
      // The first component of the same type takes the change. update replaces whole fields and
      // keeps the others: a size of [4, 1] laid over a box with size [1, 1] and isTrigger true
      // gives size [4, 1], still a trigger.
      Json* target = nullptr;
      if (c.is_object() && c.contains("type"))
        for (Json& existing : mine)
          if (existing.is_object() && existing.value("type", "") == c.value("type", "")) {
            target = &existing;
            break;
          }
      if (target)
        target->update(c);
      else
        mine.push_back(c);
    }
  }
  if (node.contains("children") && node["children"].is_array()) {
    // The template's children come first and the copy's are added after them; a child with the
    // same name as one of the template's is not merged with it.
    Json& kids = out["children"];
    if (!kids.is_array()) kids = Json::array();
    for (const Json& child : node["children"]) {
      Json expandedChild;
      if (!Expand(child, expandedChild, error, depth)) return false;
      kids.push_back(std::move(expandedChild));
    }
  }
  return true;
}

const Json* TemplateExpander::Expanded(const std::string& path, std::string& error) {
  Json out;
  if (!Load(path, out, error, 0)) return nullptr;
  return &expanded_[path];
}

// Each node is judged by its own layer field, so a child without one is not counted even under a
// Ground parent. A hit in child Zone of root Spike is returned as "Spike/Zone".
std::vector<std::string> TemplateExpander::GroundTriggers(const Json& expanded) {
  std::vector<std::string> found;
  Walk(expanded, expanded.value("name", "GameObject"), [&](const Json& node, const std::string& path) {
    if (node.contains("layer") && LayerOf(node["layer"]) == LayerHelper::Ground && CarriesTrigger(node))
      found.push_back(path);
  });
  return found;
}

bool TemplateExpander::HasTrigger(const Json& expanded) {
  bool any = false;
  Walk(expanded, "", [&](const Json& node, const std::string&) { any |= CarriesTrigger(node); });
  return any;
}

bool TemplateExpander::RootHasComponent(const Json& expanded, const std::string& type) {
  if (!expanded.contains("components") || !expanded["components"].is_array()) return false;
  for (const Json& c : expanded["components"])
    if (c.is_object() && c.value("type", "") == type) return true;
  return false;
}

bool TemplateExpander::RootBox(const Json& expanded, engine::Vector2& offset, engine::Vector2& size) {
  if (!expanded.contains("components") || !expanded["components"].is_array()) return false;
  for (const Json& c : expanded["components"]) {
    if (!c.is_object() || c.value("type", "") != "BoxCollider2D") continue;
    // Missing fields mean a 1 by 1 box, no offset and scale 1. Size [2, 1], offset [0.5, 0] and
    // scale [-3, 1] give size (6, 1) and offset (-1.5, 0): a negative scale mirrors the offset,
    // while the size stays positive.
    float s[2] = {1, 1}, o[2] = {0, 0}, scale[2] = {1, 1};
    if (c.contains("size")) ReadFloats(c["size"], s, 2);
    if (c.contains("offset")) ReadFloats(c["offset"], o, 2);
    if (expanded.contains("scale")) ReadFloats(expanded["scale"], scale, 2);
    offset = {o[0] * scale[0], o[1] * scale[1]};
    size = {std::abs(s[0] * scale[0]), std::abs(s[1] * scale[1])};
    return true;
  }
  return false;
}

}  // namespace levelcheck
