/*
 * Turns JSON templates into trees of game objects. Build runs BuildNode over the nodes, which
 * creates objects and fills components through their registry entries; it then runs the fixups
 * collected on the way and activates the result if asked. FieldContext carries the JSON path and
 * error text through the readers, and a false result travels up to Build, which destroys the
 * partial tree. Prefab checks its JSON with a trial build and keeps the JSON, from which
 * Instantiate builds anew each time.
 */
#include "engine/Template.h"

#include <nlohmann/json.hpp>
#include <set>

#include "World.h"
#include "engine/Layers.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::map<std::string, ComponentRegistry::Entry>& Entries() {
  static std::map<std::string, ComponentRegistry::Entry> e;
  return e;
}

// The keys a node may have. A new key must be added here as well as handled in BuildNode, or the
// node is refused. "comment" is accepted and not read.
const std::set<std::string>& NodeKeys() {
  static const std::set<std::string> keys = {"name",     "tag",      "layer",   "active",
                                             "position", "rotation", "scale",   "components",
                                             "children", "comment",  "template"};
  return keys;
}

// Builds one node and, through recursion, its children. out is set as soon as the object exists,
// even when a later step fails, so that Build can destroy what was made. ctx.path is set ahead of
// the steps that can fail, because Build prints it with the error.
bool BuildNode(const Json& j, Transform* parent, Scene* scene, const std::string& path, FieldContext& ctx,
               GameObject*& out) {
  ctx.path = path;
  if (!j.is_object()) return ctx.Fail("a node must be an object");
  // Keys are checked before anything is created, so a misspelt key fails without leaving an object
  // of this node.
  for (auto& [key, value] : j.items()) {
    (void)value;
    if (!NodeKeys().count(key)) {
      ctx.path = path + "/" + key;
      return ctx.Fail("unknown node key '" + key + "'");
    }
  }
  std::string name = "GameObject";
  if (j.contains("name")) {
    ctx.path = path + "/name";
    if (!FieldCodec<std::string>::Read(j["name"], name, ctx)) return false;
  }
  GameObject* g = nullptr;
  // A copy is first built from the named template; the node's own keys are then applied on top of
  // it.
  const bool isCopy = j.contains("template");
  if (isCopy) {
    ctx.path = path + "/template";
    if (!j["template"].is_string()) return ctx.Fail("expected a template path");
    std::string source = j["template"].get<std::string>();
    // Deep enough for any real nesting; stops a template that contains itself.
    if (ctx.depth >= 16) return ctx.Fail("templates nested too deep at '" + source + "'");
    // Loading a template that isn't cached yet runs its trial build, with a context of its own,
    // inside the current build.
    auto prefab = Resources::Load<Prefab>(source);
    if (!prefab) {
      ctx.path = path + "/template";
      return ctx.Fail("unknown template '" + source + "'");
    }
    ++ctx.depth;
    // The path is passed on unchanged, so an error inside the template is reported below this
    // node's place.
    bool ok = BuildNode(prefab->json(), parent, scene, path, ctx, g);
    --ctx.depth;
    out = g;
    if (!ok) return false;
    // Without a name key the copy keeps the template's name, not the "GameObject" default held in
    // name.
    if (j.contains("name")) g->SetName(name);
  } else {
    g = World::Get().CreateObject(name, parent, scene);
    out = g;
  }
  if (j.contains("tag")) {
    std::string tag;
    ctx.path = path + "/tag";
    if (!FieldCodec<std::string>::Read(j["tag"], tag, ctx)) return false;
    g->SetTag(tag);
  }
  if (j.contains("layer")) {
    ctx.path = path + "/layer";
    const Json& l = j["layer"];
    // Stays -1 for a value that is neither a whole number nor a string, so 2.5 fails the range
    // check below.
    int layer = -1;
    if (l.is_number_integer())
      layer = l.get<int>();
    else if (l.is_string())
      layer = LayerMask::NameToLayer(l.get<std::string>());
    if (layer < 0 || layer > 31) return ctx.Fail("unknown layer " + l.dump());
    g->SetLayer(layer);
  }
  if (j.contains("active")) {
    bool active = true;
    ctx.path = path + "/active";
    if (!FieldCodec<bool>::Read(j["active"], active, ctx)) return false;
    g->SetActive(active);
  }
  Vector3 v;
  if (j.contains("position")) {
    ctx.path = path + "/position";
    if (!FieldCodec<Vector3>::Read(j["position"], v, ctx)) return false;
    g->transform()->SetLocalPosition(v);
  }
  if (j.contains("rotation")) {
    ctx.path = path + "/rotation";
    // Reset so that an axis the reader leaves unwritten is zero and not a leftover from position.
    v = {};
    if (!FieldCodec<Vector3>::Read(j["rotation"], v, ctx)) return false;
    g->transform()->SetLocalEulerAngles(v);
  }
  if (j.contains("scale")) {
    ctx.path = path + "/scale";
    // Starts at one, so an unwritten axis keeps its size instead of collapsing to zero.
    v = {1, 1, 1};
    if (!FieldCodec<Vector3>::Read(j["scale"], v, ctx)) return false;
    g->transform()->SetLocalScale(v);
  }
  if (j.contains("components")) {
    const Json& comps = j["components"];
    ctx.path = path + "/components";
    if (!comps.is_array()) return ctx.Fail("components must be an array");
    for (size_t i = 0; i < comps.size(); ++i) {
      std::string cpath = path + "/components/" + std::to_string(i);
      ctx.path = cpath;
      const Json& c = comps[i];
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        return ctx.Fail("a component needs a \"type\" string");
      std::string type = c["type"].get<std::string>();
      const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
      if (!entry) {
        ctx.path = cpath + "/type";
        return ctx.Fail("unknown component type '" + type + "'");
      }
      // A copy changes the component of that type it already has, and gets a new one if there is
      // none. Two entries of one type in a copy therefore write to the same component, while a
      // plain node gets two components.
      Component* raw = isCopy ? entry->find(g) : nullptr;
      if (!raw) raw = g->AddComponent(entry->create());
      ctx.owner = g;
      ctx.path = cpath;
      if (!entry->read(*raw, c, ctx)) return false;
    }
  }
  if (j.contains("children")) {
    const Json& kids = j["children"];
    ctx.path = path + "/children";
    if (!kids.is_array()) return ctx.Fail("children must be an array");
    for (size_t i = 0; i < kids.size(); ++i) {
      GameObject* child = nullptr;
      // A failed child already hangs below g, so destroying the root removes it too. In a copy
      // these children are added to those from the template.
      if (!BuildNode(kids[i], g->transform(), nullptr, path + "/children/" + std::to_string(i), ctx, child))
        return false;
    }
  }
  return true;
}

GameObject* Build(const Json& json, const std::string& file, Transform* parent, Scene* scene, bool activate,
                  std::string& error) {
  World& w = World::Get();
  FieldContext ctx;
  ctx.file = file;
  GameObject* root = nullptr;
  // Finds objects named by path: "" and "." mean the object itself, "/" the template's root,
  // "/Body/Gun" is searched from the root and "Body/Gun" from the object itself. root is captured
  // by reference because it is still null here and is set during BuildNode.
  ctx.resolve = [&root](GameObject* from, const std::string& p) -> GameObject* {
    if (!from) return nullptr;
    if (p.empty() || p == ".") return from;
    if (p == "/") return root;
    Transform* base = from->transform();
    std::string rest = p;
    if (p[0] == '/') {
      base = root->transform();
      rest = p.substr(1);
    }
    Transform* t = base->Find(rest);
    // Never resolve outside the template being built.
    if (!t || !t->IsChildOf(root->transform())) return nullptr;
    return t->gameObject();
  };
  // A counter rather than a flag, as loading a template during a build starts another build inside
  // this one. It is lowered again before the tree is destroyed or activated.
  ++w.buildDepth;
  bool ok = BuildNode(json, parent, scene, "", ctx, root);
  // Fixups wait until the whole tree exists, so a field can refer to an object that comes later in
  // the JSON. The first one to fail ends the build.
  if (ok)
    for (auto& fix : ctx.fixups)
      if (!fix()) {
        ok = false;
        break;
      }
  --w.buildDepth;
  if (!ok) {
    // Gives, for example, "hud.json: /children/0/layer: unknown layer 40". An empty path, meaning
    // the top node, is shown as "/".
    error = file + ": " + (ctx.path.empty() ? "/" : ctx.path) + ": " + ctx.error;
    // root is null if the build failed before creating the first object.
    if (root) DestroyImmediate(root);
    return nullptr;
  }
  if (activate) {
    Scene* s = root->scene();
    // A root without a parent counts as having an active one when its scene is loaded.
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : (s && s->isLoaded());
    w.RefreshActive(root, parentActive);
  }
  return root;
}

}  // namespace

std::map<std::type_index, std::map<std::string, long long>>& EnumRegistry::Table() {
  static std::map<std::type_index, std::map<std::string, long long>> t;
  return t;
}

void ComponentRegistry::Add(Entry e) {
  // std::move is just a cast here, so e.name is still intact when it serves as the key. Adding a
  // name again replaces the entry.
  Entries()[e.name] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
  auto it = Entries().find(name);
  // Map nodes don't move, so the pointer stays valid while other entries are added.
  return it == Entries().end() ? nullptr : &it->second;
}

// Like the whole number, number and string readers below, writes v after the type check, so a
// failed read leaves the caller's value alone.
bool ReadBool(const Json& j, bool& v, FieldContext& c) {
  if (!j.is_boolean()) return c.Fail("expected true or false");
  v = j.get<bool>();
  return true;
}

bool ReadInteger(const Json& j, long long& v, FieldContext& c) {
  // Goes by how the number is written: 3 is accepted, 3.0 is not.
  if (!j.is_number_integer()) return c.Fail("expected a whole number");
  v = j.get<long long>();
  return true;
}

bool ReadNumber(const Json& j, float& v, FieldContext& c) {
  if (!j.is_number()) return c.Fail("expected a number");
  v = j.get<float>();
  return true;
}

bool ReadNumber(const Json& j, double& v, FieldContext& c) {
  // Whole numbers pass as well, so 2 reads as 2.0.
  if (!j.is_number()) return c.Fail("expected a number");
  v = j.get<double>();
  return true;
}

bool ReadString(const Json& j, std::string& v, FieldContext& c) {
  if (!j.is_string()) return c.Fail("expected a string");
  v = j.get<std::string>();
  return true;
}

bool ReadOptionalString(const Json& j, std::string& v, bool& isNull, const char* expected, FieldContext& c) {
  isNull = j.is_null();
  // Null is a success that leaves v untouched, so the caller must look at isNull before using v.
  if (isNull) return true;
  if (!j.is_string()) return c.Fail(expected);
  v = j.get<std::string>();
  return true;
}

bool ReadEnum(const Json& j, std::type_index type, long long& v, FieldContext& c) {
  // A number is taken as it is, without checking that a registered name has that value; names are
  // needed just for strings.
  if (j.is_number_integer()) {
    v = j.get<long long>();
    return true;
  }
  if (!j.is_string()) return c.Fail("expected an enumeration name");
  auto* names = EnumRegistry::Names(type);
  if (!names) return c.Fail("enumeration has no registered names");
  const std::string& name = j.get_ref<const std::string&>();
  auto it = names->find(name);
  if (it == names->end()) return c.Fail("unknown enumeration value '" + name + "'");
  v = it->second;
  return true;
}

bool ReadArray(const Json& j, FieldContext& c, FieldVisitor<void(std::size_t)> resize,
               FieldVisitor<bool(std::size_t, const Json&)> element) {
  if (!j.is_array()) return c.Fail("expected an array");
  std::string base = c.path;
  // Sized before the loop so that element has a slot to fill for each index.
  resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    c.path = base + "/" + std::to_string(i);
    // Returns with the path still at the bad element, so the error names it; on success the path
    // is put back to base.
    if (!element(i, j[i])) return false;
  }
  c.path = base;
  return true;
}

bool ReadMap(const Json& j, FieldContext& c, FieldVisitor<void()> clear,
             FieldVisitor<bool(const std::string&, const Json&)> entry) {
  if (!j.is_object()) return c.Fail("expected an object");
  std::string base = c.path;
  // Existing entries are dropped first, so the JSON replaces a default map instead of merging into
  // it.
  clear();
  for (auto& [k, val] : j.items()) {
    c.path = base + "/" + k;
    if (!entry(k, val)) return false;
  }
  c.path = base;
  return true;
}

bool ReadMembers(const Json& j, FieldContext& c, const char* typeName, const char* skip,
                 FieldVisitor<MemberRead(const std::string&, const Json&)> member) {
  if (!j.is_object()) return c.Fail(std::string("expected an object for ") + typeName);
  std::string base = c.path;
  for (auto& [key, value] : j.items()) {
    // skip may be null, in which case each key goes to member.
    if (skip && key == skip) continue;
    c.path = base + "/" + key;
    switch (member(key, value)) {
      case MemberRead::kRead:
        break;
      case MemberRead::kFailed:
        return false;
      case MemberRead::kUnknown:
        return c.Fail(std::string("unknown field '") + key + "' of " + typeName);
    }
  }
  c.path = base;
  return true;
}

// Reads an array by position or an object by member names x, y, z and w. Members not given keep
// what the caller put in out: starting from 0, 0, 0, the object {"y": 5} gives 0, 5, 0. A failure
// may come after some values have been written.
bool ReadFloats(const Json& j, float* out, int minCount, int maxCount, FieldContext& c) {
  static const char* names[] = {"x", "y", "z", "w"};
  if (j.is_array()) {
    int n = static_cast<int>(j.size());
    if (n < minCount || n > maxCount) return c.Fail("expected " + std::to_string(maxCount) + " numbers");
    for (int i = 0; i < n; ++i) {
      if (!j[static_cast<size_t>(i)].is_number()) return c.Fail("expected numbers");
      out[i] = j[static_cast<size_t>(i)].get<float>();
    }
    return true;
  }
  // names has four entries, so a longer target can be read from an array but not from an object.
  if (j.is_object() && maxCount <= 4) {
    for (auto& [k, v] : j.items()) {
      int idx = -1;
      for (int i = 0; i < maxCount; ++i)
        if (k == names[i]) idx = i;
      // With maxCount 2 a "z" finds no index and is refused.
      if (idx < 0 || !v.is_number()) return c.Fail("unexpected member '" + k + "'");
      out[idx] = v.get<float>();
    }
    return true;
  }
  return c.Fail("expected an array of numbers");
}

bool ReadColor(const Json& j, Color& v, FieldContext& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return c.Fail("expected a colour like #RRGGBB or #RRGGBBAA");
    if (s[0] != '#') return c.Fail("expected a colour like #RRGGBB or #RRGGBBAA");
    // Alpha starts at 255, so the short form is opaque.
    unsigned parts[4] = {0, 0, 0, 255};
    // For "#FF8000" i takes 0, 2 and 4, reading "FF", "80" and "00" into parts 0 to 2 as 255, 128
    // and 0; the long form adds a fourth step for alpha.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      std::string h = s.substr(i + 1, 2);
      for (char ch : h)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return c.Fail("bad hex digit in colour " + s);
      parts[i / 2] = static_cast<unsigned>(std::stoul(h, nullptr, 16));
    }
    v = Color(parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f);
    return true;
  }
  float f[4] = {0, 0, 0, 1};
  // Checked here because ReadFloats would also take an object with x, y, z and w.
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return c.Fail("expected [r, g, b] or [r, g, b, a]");
  if (!ReadFloats(j, f, 3, 4, c)) return false;
  v = Color(f[0], f[1], f[2], f[3]);
  return true;
}

std::shared_ptr<Prefab> Prefab::FromJson(const Json& json, const std::string& file) {
  std::string error;
  // Check the whole template once by building it where nothing runs.
  GameObject* probe = Build(json, file, nullptr, World::Get().ScratchScene(), false, error);
  if (!probe) {
    Log::Error(Str("Template error: ", error));
    return nullptr;
  }
  auto p = std::shared_ptr<Prefab>(new Prefab());
  // Taken from the built object, so a template that copies another without naming itself gets the
  // name it inherits.
  p->name_ = probe->name();
  DestroyImmediate(probe);
  // The prefab keeps its own copy, so the caller's JSON may go away.
  p->json_ = std::make_shared<const Json>(json);
  p->file_ = file;
  return p;
}

std::shared_ptr<Prefab> Prefab::FromText(const std::string& text, const std::string& file) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    Log::Error(Str("Template error: ", file, ": not valid JSON: ", e.what()));
    return nullptr;
  }
  return FromJson(j, file);
}

GameObject* BuildTemplate(const Json& json, const std::string& file, Transform* parent, std::string& error) {
  // Hands the error text back to the caller, where Instantiate logs it.
  return Build(json, file, parent, nullptr, true, error);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  std::string error;
  GameObject* g = Build(prefab.json(), prefab.file(), parent, nullptr, true, error);
  if (!g) Log::Error(Str("Template error: ", error));
  return g;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Transform* parent) {
  std::string error;
  // Place before the hooks run, so Awake sees the final position.
  GameObject* g = Build(prefab.json(), prefab.file(), parent, nullptr, false, error);
  if (!g) {
    Log::Error(Str("Template error: ", error));
    return nullptr;
  }
  // Replaces the position the template set on its root.
  g->transform()->SetPosition(position);
  Scene* s = g->scene();
  // Build was told not to activate, so it is done here by the same parent or scene rule.
  World::Get().RefreshActive(g, parent ? parent->gameObject()->activeInHierarchy() : (s && s->isLoaded()));
  return g;
}

}  // namespace engine
