#pragma once
// JSON object templates and the component field registry.
// A template is a tree: { "name", "tag", "layer", "active", "position", "rotation",
// "scale", "components": [ { "type": "Coin", ...fields } ], "children": [...] }.
// A node may instead be a copy of another template: { "template": "Prefabs/Coin", ... };
// its other keys then override the copy (a component entry sets fields on the copy's
// component of that type, or adds one), and its children are added.
// Each component type registers its name and a table of fields; unknown types or
// fields, values of the wrong kind and references that lead nowhere are load errors
// naming the file and the JSON path.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

using Json = nlohmann::json;

// What a field reader knows about where it is; references resolve after the whole tree is built.
struct FieldContext {
  std::string file;
  std::string path;  // JSON pointer of the value being read
  std::string error;
  GameObject* owner = nullptr;  // the object whose component is being read
  // Resolves a reference relative to owner: "" or "." self, "Child/Sub", "../Sibling", "/" the root.
  std::function<GameObject*(GameObject* from, const std::string& path)> resolve;
  std::vector<std::function<bool()>> fixups;
  int depth = 0;  // nested templates being built
  bool Fail(const std::string& message) {
    error = message;
    return false;
  }
};

// Enum names for reading enums by name (an integer is accepted too).
class EnumRegistry {
 public:
  template <typename E>
  static void Register(std::vector<std::pair<std::string, E>> names) {
    auto& m = Table()[typeid(E)];
    for (auto& [n, v] : names) m[n] = static_cast<long long>(v);
  }
  static const std::map<std::string, long long>* Names(std::type_index t) {
    auto it = Table().find(t);
    return it == Table().end() ? nullptr : &it->second;
  }

 private:
  static std::map<std::type_index, std::map<std::string, long long>>& Table();
};

template <typename T>
class FieldTable;

// Field tables of plain records (nested structs), registered like components.
template <typename T>
struct RecordTable {
  static FieldTable<T>*& Get() {
    static FieldTable<T>* table = nullptr;
    return table;
  }
};

template <typename M, typename Enable = void>
struct FieldCodec;

// Class types with a reader of their own (not read as records).
template <typename T>
struct HasOwnCodec : std::false_type {};
template <typename M>
struct HasOwnCodec<std::vector<M>> : std::true_type {};
template <typename M>
struct HasOwnCodec<std::map<std::string, M>> : std::true_type {};
template <typename M>
struct HasOwnCodec<Handle<M>> : std::true_type {};
template <typename M>
struct HasOwnCodec<std::shared_ptr<M>> : std::true_type {};

template <typename T>
class FieldTable {
 public:
  using Setter = std::function<bool(T&, const Json&, FieldContext&)>;
  // The member may belong to a base class of T.
  template <typename M, typename Owner>
    requires std::is_base_of_v<Owner, T>
  FieldTable& Field(const std::string& name, M Owner::*member) {
    setters_[name] = [member](T& obj, const Json& j, FieldContext& ctx) {
      return FieldCodec<M>::Read(j, static_cast<Owner&>(obj).*member, ctx);
    };
    return *this;
  }
  FieldTable& Custom(const std::string& name, Setter setter) {
    setters_[name] = std::move(setter);
    return *this;
  }
  // Reads every member of j into obj; unknown names are errors.
  bool ReadObject(T& obj, const Json& j, FieldContext& ctx, const char* typeName, const char* skip = nullptr) const {
    if (!j.is_object()) return ctx.Fail(std::string("expected an object for ") + typeName);
    std::string base = ctx.path;
    for (auto& [key, value] : j.items()) {
      if (skip && key == skip) continue;
      ctx.path = base + "/" + key;
      auto it = setters_.find(key);
      if (it == setters_.end()) return ctx.Fail(std::string("unknown field '") + key + "' of " + typeName);
      if (!it->second(obj, value, ctx)) return false;
    }
    ctx.path = base;
    return true;
  }

 private:
  std::map<std::string, Setter> setters_;
};

template <typename T>
void RegisterRecord(std::function<void(FieldTable<T>&)> describe) {
  static FieldTable<T> table;
  describe(table);
  RecordTable<T>::Get() = &table;
}

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(Component&, const Json&, FieldContext&)> read;
    std::function<Component*(GameObject*)> find;  // the object's first component of this type
  };
  template <typename T>
  static void Register(const std::string& name, std::function<void(FieldTable<T>&)> describe = nullptr) {
    auto table = std::make_shared<FieldTable<T>>();
    if (describe) describe(*table);
    Entry e;
    e.name = name;
    e.create = [] { return std::unique_ptr<Component>(new T()); };
    e.read = [table, name](Component& c, const Json& j, FieldContext& ctx) {
      return table->ReadObject(static_cast<T&>(c), j, ctx, name.c_str(), "type");
    };
    e.find = [](GameObject* g) -> Component* { return g->GetComponent<T>(); };
    Add(std::move(e));
  }
  static const Entry* Find(const std::string& name);

 private:
  static void Add(Entry e);
};

// A loaded, checked template; Instantiate makes a live copy.
class Prefab {
 public:
  // Parses and checks a template; null with a logged error naming the file and JSON path.
  static std::shared_ptr<Prefab> FromJson(const Json& json, const std::string& file);
  static std::shared_ptr<Prefab> FromText(const std::string& text, const std::string& file);
  const Json& json() const { return json_; }
  const std::string& file() const { return file_; }
  const std::string& name() const { return name_; }

 private:
  Json json_;
  std::string file_;
  std::string name_;
};

// Builds a live copy under parent (or as a root of the active scene). The copy's
// hooks run once the whole tree is built and its references are set.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Transform* parent = nullptr);
// Builds a template tree; null and the message in error when it does not read.
GameObject* BuildTemplate(const Json& json, const std::string& file, Transform* parent, std::string& error);

// --- field readers ------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& j, bool& v, FieldContext& c) {
    if (!j.is_boolean()) return c.Fail("expected true or false");
    v = j.get<bool>();
    return true;
  }
};
template <typename M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
  static bool Read(const Json& j, M& v, FieldContext& c) {
    if (!j.is_number_integer()) return c.Fail("expected a whole number");
    v = j.get<M>();
    return true;
  }
};
template <typename M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
  static bool Read(const Json& j, M& v, FieldContext& c) {
    if (!j.is_number()) return c.Fail("expected a number");
    v = j.get<M>();
    return true;
  }
};
template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& j, std::string& v, FieldContext& c) {
    if (!j.is_string()) return c.Fail("expected a string");
    v = j.get<std::string>();
    return true;
  }
};
bool ReadFloats(const Json& j, float* out, int minCount, int maxCount, FieldContext& c);
template <>
struct FieldCodec<Vector2> {
  static bool Read(const Json& j, Vector2& v, FieldContext& c) { return ReadFloats(j, &v.x, 2, 2, c); }
};
template <>
struct FieldCodec<Vector3> {
  static bool Read(const Json& j, Vector3& v, FieldContext& c) { return ReadFloats(j, &v.x, 2, 3, c); }
};
template <>
struct FieldCodec<Rect> {
  static bool Read(const Json& j, Rect& v, FieldContext& c) { return ReadFloats(j, &v.x, 4, 4, c); }
};
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ReadColor(const Json& j, Color& v, FieldContext& c);
template <>
struct FieldCodec<Color> {
  static bool Read(const Json& j, Color& v, FieldContext& c) { return ReadColor(j, v, c); }
};
template <>
struct FieldCodec<Color32> {
  static bool Read(const Json& j, Color32& v, FieldContext& c) {
    Color col;
    if (!ReadColor(j, col, c)) return false;
    v = Color32(col);
    return true;
  }
};
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& j, E& v, FieldContext& c) {
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<long long>());
      return true;
    }
    if (!j.is_string()) return c.Fail("expected an enumeration name");
    auto* names = EnumRegistry::Names(typeid(E));
    if (!names) return c.Fail("enumeration has no registered names");
    auto it = names->find(j.get<std::string>());
    if (it == names->end()) return c.Fail("unknown enumeration value '" + j.get<std::string>() + "'");
    v = static_cast<E>(it->second);
    return true;
  }
};
template <typename M>
struct FieldCodec<std::vector<M>> {
  static bool Read(const Json& j, std::vector<M>& v, FieldContext& c) {
    if (!j.is_array()) return c.Fail("expected an array");
    std::string base = c.path;
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      c.path = base + "/" + std::to_string(i);
      if (!FieldCodec<M>::Read(j[i], v[i], c)) return false;
    }
    c.path = base;
    return true;
  }
};
template <typename M>
struct FieldCodec<std::map<std::string, M>> {
  static bool Read(const Json& j, std::map<std::string, M>& v, FieldContext& c) {
    if (!j.is_object()) return c.Fail("expected an object");
    std::string base = c.path;
    v.clear();
    for (auto& [k, val] : j.items()) {
      c.path = base + "/" + k;
      if (!FieldCodec<M>::Read(val, v[k], c)) return false;
    }
    c.path = base;
    return true;
  }
};
// References to other nodes of the same template, by relative path.
template <typename T>
struct FieldCodec<Handle<T>> {
  static bool Read(const Json& j, Handle<T>& v, FieldContext& c) {
    if (j.is_null()) {
      v = nullptr;
      return true;
    }
    if (!j.is_string()) return c.Fail("expected a reference path");
    std::string target = j.get<std::string>();
    GameObject* from = c.owner;
    std::string where = c.path;
    Handle<T>* slot = &v;
    c.fixups.push_back([&c, slot, from, target, where]() {
      GameObject* g = c.resolve ? c.resolve(from, target) : nullptr;
      if (!g) {
        c.path = where;
        return c.Fail("bad reference '" + target + "': no such node");
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        *slot = g;
      } else if constexpr (std::is_same_v<T, Transform>) {
        *slot = g->transform();
      } else {
        T* comp = g->GetComponent<T>();
        if (!comp) {
          c.path = where;
          return c.Fail("bad reference '" + target + "': the node has no such component");
        }
        *slot = comp;
      }
      return true;
    });
    return true;
  }
};
// Other resources by path.
template <typename T>
struct FieldCodec<std::shared_ptr<T>> {
  static bool Read(const Json& j, std::shared_ptr<T>& v, FieldContext& c) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (!j.is_string()) return c.Fail("expected a resource path");
    v = Resources::Load<T>(j.get<std::string>());
    if (!v) return c.Fail("bad reference: no resource '" + j.get<std::string>() + "'");
    return true;
  }
};
// Nested records with a registered field table.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_class_v<T> && !HasOwnCodec<T>::value>> {
  static bool Read(const Json& j, T& v, FieldContext& c) {
    FieldTable<T>* table = RecordTable<T>::Get();
    if (!table) return c.Fail("record type has no registered fields");
    return table->ReadObject(v, j, c, "record");
  }
};

}  // namespace engine
