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
// Only the JSON header's declarations are seen here: the readers that look inside a value
// live in Template.cpp, so a component's field table compiles without the parser.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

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

// A borrowed callable: the readers in Template.cpp call back into typed code through it
// without allocating. Only for arguments; it must not outlive the call it is passed to.
template <typename Signature>
class FieldVisitor;
template <typename R, typename... Args>
class FieldVisitor<R(Args...)> {
 public:
  template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, FieldVisitor>)
      FieldVisitor(F&& f)  // NOLINT: implicit, so lambdas pass straight in
      : object_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* o, Args... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(a...); }) {}
  R operator()(Args... a) const { return call_(object_, a...); }

 private:
  void* object_;
  R (*call_)(void*, Args...);
};

// What a field table's visitor reports for one member of an object.
enum class MemberRead { kRead, kFailed, kUnknown };

// The value readers behind the field codecs below. Each fails through the context with
// the message the template's author sees.
bool ReadBool(const Json& j, bool& v, FieldContext& c);
bool ReadInteger(const Json& j, long long& v, FieldContext& c);
bool ReadNumber(const Json& j, float& v, FieldContext& c);
bool ReadNumber(const Json& j, double& v, FieldContext& c);
bool ReadString(const Json& j, std::string& v, FieldContext& c);
// A string, or null for none; anything else fails with the expected message.
bool ReadOptionalString(const Json& j, std::string& v, bool& isNull, const char* expected, FieldContext& c);
// An enum's value by registered name, or a whole number.
bool ReadEnum(const Json& j, std::type_index type, long long& v, FieldContext& c);
// An array: resize(n) once, then element(i, value) with the context's path at the element.
bool ReadArray(const Json& j, FieldContext& c, FieldVisitor<void(std::size_t)> resize,
               FieldVisitor<bool(std::size_t, const Json&)> element);
// An object read as a map: clear() once, then entry(key, value) with the path at the entry.
bool ReadMap(const Json& j, FieldContext& c, FieldVisitor<void()> clear,
             FieldVisitor<bool(const std::string&, const Json&)> entry);
// An object read field by field (the member named skip is left out); a member the visitor
// does not know fails as an unknown field of typeName.
bool ReadMembers(const Json& j, FieldContext& c, const char* typeName, const char* skip,
                 FieldVisitor<MemberRead(const std::string&, const Json&)> member);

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
  requires std::is_base_of_v<Owner, T> FieldTable& Field(const std::string& name, M Owner::*member) {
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
  bool ReadObject(T& obj, const Json& j, FieldContext& ctx, const char* typeName,
                  const char* skip = nullptr) const {
    return ReadMembers(j, ctx, typeName, skip, [&](const std::string& key, const Json& value) {
      auto it = setters_.find(key);
      if (it == setters_.end()) return MemberRead::kUnknown;
      return it->second(obj, value, ctx) ? MemberRead::kRead : MemberRead::kFailed;
    });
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
  const Json& json() const { return *json_; }
  const std::string& file() const { return file_; }
  const std::string& name() const { return name_; }

 private:
  std::shared_ptr<const Json> json_;  // never changed once checked, so copies share it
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
  static bool Read(const Json& j, bool& v, FieldContext& c) { return ReadBool(j, v, c); }
};
template <typename M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
  static bool Read(const Json& j, M& v, FieldContext& c) {
    long long n = 0;
    if (!ReadInteger(j, n, c)) return false;
    v = static_cast<M>(n);
    return true;
  }
};
template <typename M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
  static bool Read(const Json& j, M& v, FieldContext& c) {
    if constexpr (std::is_same_v<M, float> || std::is_same_v<M, double>) {
      return ReadNumber(j, v, c);
    } else {
      double d = 0;
      if (!ReadNumber(j, d, c)) return false;
      v = static_cast<M>(d);
      return true;
    }
  }
};
template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& j, std::string& v, FieldContext& c) { return ReadString(j, v, c); }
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
    long long n = 0;
    if (!ReadEnum(j, typeid(E), n, c)) return false;
    v = static_cast<E>(n);
    return true;
  }
};
template <typename M>
struct FieldCodec<std::vector<M>> {
  static bool Read(const Json& j, std::vector<M>& v, FieldContext& c) {
    return ReadArray(
        j, c,
        [&v](std::size_t n) {
          v.clear();
          v.resize(n);
        },
        [&v, &c](std::size_t i, const Json& e) { return FieldCodec<M>::Read(e, v[i], c); });
  }
};
template <typename M>
struct FieldCodec<std::map<std::string, M>> {
  static bool Read(const Json& j, std::map<std::string, M>& v, FieldContext& c) {
    return ReadMap(
        j, c, [&v] { v.clear(); },
        [&v, &c](const std::string& k, const Json& e) { return FieldCodec<M>::Read(e, v[k], c); });
  }
};
// References to other nodes of the same template, by relative path.
template <typename T>
struct FieldCodec<Handle<T>> {
  static bool Read(const Json& j, Handle<T>& v, FieldContext& c) {
    std::string target;
    bool none = false;
    if (!ReadOptionalString(j, target, none, "expected a reference path", c)) return false;
    if (none) {
      v = nullptr;
      return true;
    }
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
    std::string path;
    bool none = false;
    if (!ReadOptionalString(j, path, none, "expected a resource path", c)) return false;
    if (none) {
      v.reset();
      return true;
    }
    v = Resources::Load<T>(path);
    if (!v) return c.Fail("bad reference: no resource '" + path + "'");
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
