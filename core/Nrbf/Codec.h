#pragma once
// How the game's C++ types map onto stored classes, and back.
//
// A record class describes itself once with a ClassTraits specialisation: its stored
// class name, optionally its library (the game's by default) and whether it is a value
// type (a structure written inline), and its fields in stored order:
//
//   template <>
//   struct Tarnwick::Nrbf::ClassTraits<QuestData> {
//     static constexpr const char* Name = "QuestData";
//     static constexpr auto Fields = std::make_tuple(Field("ChangeTime", &QuestData::ChangeTime),
//                                                    Field("Type", &QuestData::Type), ...);
//   };
//
// An enumeration gives its stored name with EnumTraits (Name, optional Library); it is
// stored as a class of that name with the one member "value__".
// Field types: bool, the sized integers, float, double, DateTime, std::string,
// enumerations and record classes with traits, Tarnwick::List<T> (the platform's generic
// list), std::vector<T> (a plain array), std::map<K, V> and std::optional<R> of a record
// class R (a reference that may be null). A null member read back gives the type's
// default; a null element of a list or array of records stays null in std::optional
// elements and is refused by plain ones, rather than read as a made-up record.
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
#include "core/List.h"
#include "core/Nrbf/ClassRegistry.h"
#include "core/Nrbf/DecodeError.h"
#include "core/Nrbf/Graph.h"

namespace Tarnwick::Nrbf {

template <typename T>
struct ClassTraits;
template <typename E>
struct EnumTraits;

template <typename C, typename M>
struct FieldInfo {
  const char* name;
  M C::*member;
};
template <typename C, typename M>
constexpr FieldInfo<C, M> Field(const char* name, M C::*member) {
  return {name, member};
}

// How deep a typed read follows references; also what stops a cyclic graph.
inline constexpr int kMaxReadDepth = 64;

// Bounds a typed read. References let a small stream name one object many times, and
// each mention is a copy in the typed value, so copies are counted against the size of
// the stream as well as nesting.
struct ReadContext {
  explicit ReadContext(size_t streamSize) : budget(4096 + 8 * static_cast<int64_t>(streamSize)) {}
  void Spend(size_t amount) {
    budget -= static_cast<int64_t>(amount);
    if (budget < 0) throw DecodeError("[Nrbf] Stream expands to too much data");
  }
  int depth = 0;
  int64_t budget;
};

template <typename T, typename = void>
struct Codec;

namespace detail {

template <typename T>
constexpr PrimitiveType PrimitiveOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return PrimitiveType::Boolean;
  } else if constexpr (std::is_same_v<T, float>) {
    return PrimitiveType::Single;
  } else if constexpr (std::is_same_v<T, double>) {
    return PrimitiveType::Double;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return sizeof(T) == 1   ? PrimitiveType::SByte
           : sizeof(T) == 2 ? PrimitiveType::Int16
           : sizeof(T) == 4 ? PrimitiveType::Int32
                            : PrimitiveType::Int64;
  } else {
    return sizeof(T) == 1   ? PrimitiveType::Byte
           : sizeof(T) == 2 ? PrimitiveType::UInt16
           : sizeof(T) == 4 ? PrimitiveType::UInt32
                            : PrimitiveType::UInt64;
  }
}

template <typename T>
concept Number = (std::is_arithmetic_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                  !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                  !std::is_same_v<T, char32_t>);
template <typename T>
concept Enum = std::is_enum_v<T> && requires {
  EnumTraits<T>::Name;
};
template <typename T>
concept Record = std::is_class_v<T> && requires {
  ClassTraits<T>::Name;
  ClassTraits<T>::Fields;
};

template <typename Traits>
std::string LibraryOf() {
  if constexpr (requires { Traits::Library; }) {
    return Traits::Library;
  } else {
    return kGameLibrary;
  }
}

inline std::string Qualified(const std::string& name, const std::string& library) {
  return library.empty() ? name + ", " + kSystemLibrary : name + ", " + library;
}

[[noreturn]] inline void Mismatch(const std::string& expected, const Graph& g, const Value& v) {
  std::string found = "a primitive";
  if (v.kind == Value::Kind::Null) found = "null";
  if (v.kind == Value::Kind::Object) {
    const Object& o = g.objects[v.index];
    found = o.kind == Object::Kind::String  ? "a string"
            : o.kind == Object::Kind::Array ? "an array"
                                            : "class \"" + o.layout->Name + "\"";
  }
  throw DecodeError("[Nrbf] Expected " + expected + ", found " + found);
}

class Nest {
 public:
  explicit Nest(ReadContext& cx) : cx_(cx) {
    if (++cx_.depth > kMaxReadDepth) throw DecodeError("[Nrbf] Object graph too deep or cyclic");
    cx_.Spend(1);
  }
  ~Nest() { --cx_.depth; }
  Nest(const Nest&) = delete;
  Nest& operator=(const Nest&) = delete;

 private:
  ReadContext& cx_;
};

// The stored type of an array whose elements are T. An array of a game class is itself a
// class of the game's library, "Name[]", as the platform declares it.
template <typename T>
MemberType ArrayOf() {
  MemberType m = Codec<T>::Member();
  if (m.Binary == BinaryType::Primitive) return {BinaryType::PrimitiveArray, m.Primitive, "", ""};
  if (m.Binary == BinaryType::String) return {BinaryType::StringArray, PrimitiveType::None, "", ""};
  if (m.Binary == BinaryType::Class)
    return {BinaryType::Class, PrimitiveType::None, m.ClassName + "[]", m.Library};
  return {BinaryType::ObjectArray, PrimitiveType::None, m.ClassName, m.Library};
}

template <typename T>
int32_t NewArray(Graph& g, const std::vector<T>& items, size_t length) {
  Object array;
  array.kind = Object::Kind::Array;
  MemberType m = Codec<T>::Member();
  // Primitives, strings and game classes name their element type (the last as a
  // class-typed BinaryArray); anything else is an object array.
  array.element =
      m.Binary == BinaryType::Primitive || m.Binary == BinaryType::String || m.Binary == BinaryType::Class
          ? m
          : MemberType{BinaryType::Object, PrimitiveType::None, "", ""};
  int32_t index = g.Add(std::move(array));
  std::vector<Value> values;
  values.reserve(length);
  for (const auto& item : items) values.push_back(Codec<T>::Write(g, item));
  // Unused places of a backing array: zero for primitives, null for the rest.
  Value filler = m.Binary == BinaryType::Primitive ? Value::Prim(m.Primitive, 0) : Value::Null();
  values.resize(length, filler);
  g.objects[index].values = std::move(values);
  return index;
}

template <typename T>
std::vector<T> ReadArray(const Graph& g, const Value& v, size_t count, ReadContext& cx) {
  const Object& array = g.objects[v.index];
  std::vector<T> items;
  items.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    if constexpr (Record<T>) {
      if (array.values[i].kind == Value::Kind::Null) {
        throw DecodeError("[Nrbf] A null element in an array of class \"" + Codec<T>::Layout().Name +
                          "\", whose elements cannot be null");
      }
    }
    T item{};  // not read in place: std::vector<bool> has no element references
    cx.Spend(1);
    Codec<T>::Read(g, array.values[i], item, cx);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace detail

template <typename T>
struct Codec<T, std::enable_if_t<detail::Number<T>>> {
  static constexpr PrimitiveType kType = detail::PrimitiveOf<T>();
  static MemberType Member() { return {BinaryType::Primitive, kType, "", ""}; }
  static std::string TypeName() { return detail::Qualified(ClassRegistry::Primitive(kType).Name, ""); }
  static void Register() {}
  static Value Write(Graph&, T v) { return Value::Of(kType, v); }
  static void Read(const Graph& g, const Value& v, T& out, ReadContext&) {
    if (v.kind != Value::Kind::Primitive || v.primitive != kType) detail::Mismatch(TypeName(), g, v);
    out = v.As<T>();
  }
};

template <>
struct Codec<DateTime> {
  static MemberType Member() { return {BinaryType::Primitive, PrimitiveType::DateTime, "", ""}; }
  static std::string TypeName() { return detail::Qualified("System.DateTime", ""); }
  static void Register() {}
  static Value Write(Graph&, const DateTime& v) { return Value::Prim(PrimitiveType::DateTime, v.DateData()); }
  static DateTime FromData(uint64_t data) {
    DateTime d = DateTime::FromDateData(data);
    if (!d.IsValid()) throw DecodeError("[Nrbf] Date out of range");
    return d;
  }
  static void Read(const Graph& g, const Value& v, DateTime& out, ReadContext&) {
    if (v.kind != Value::Kind::Primitive || v.primitive != PrimitiveType::DateTime) {
      detail::Mismatch("a date", g, v);
    }
    out = FromData(v.bits);
  }
};

template <>
struct Codec<std::string> {
  static MemberType Member() { return {BinaryType::String, PrimitiveType::None, "", ""}; }
  static std::string TypeName() { return detail::Qualified("System.String", ""); }
  static void Register() {}
  static Value Write(Graph& g, const std::string& s) {
    Object o;
    o.kind = Object::Kind::String;
    o.text = s;
    return Value::Ref(g.Add(std::move(o)));
  }
  static void Read(const Graph& g, const Value& v, std::string& out, ReadContext& cx) {
    if (v.kind == Value::Kind::Null) {
      out.clear();
      return;
    }
    if (v.kind != Value::Kind::Object || g.objects[v.index].kind != Object::Kind::String) {
      detail::Mismatch("a string", g, v);
    }
    cx.Spend(g.objects[v.index].text.size());
    out = g.objects[v.index].text;
  }
};

// Classes with layouts: enumerations and record classes share the object handling.
template <typename T, typename Derived>
struct ClassCodec {
  static const ClassLayout& Layout() {
    static const ClassLayout& layout = ClassRegistry::Register(Derived::MakeLayout());
    return layout;
  }
  static MemberType Member() {
    const ClassLayout& l = Layout();
    return l.IsSystem() ? MemberType{BinaryType::SystemClass, PrimitiveType::None, l.Name, ""}
                        : MemberType{BinaryType::Class, PrimitiveType::None, l.Name, l.Library};
  }
  static std::string TypeName() { return detail::Qualified(Layout().Name, Layout().Library); }
  static Value Write(Graph& g, const T& v) {
    Object o;
    o.kind = Object::Kind::Class;
    o.layout = &Layout();
    int32_t index = g.Add(std::move(o));
    std::vector<Value> values = Derived::WriteMembers(g, v);
    g.objects[index].values = std::move(values);
    return Value::Ref(index);
  }
  static void Read(const Graph& g, const Value& v, T& out, ReadContext& cx) {
    detail::Nest nest(cx);
    if (v.kind == Value::Kind::Null) {
      out = T{};
      return;
    }
    if (v.kind != Value::Kind::Object || g.objects[v.index].layout != &Layout()) {
      detail::Mismatch("class \"" + Layout().Name + "\"", g, v);
    }
    Derived::ReadMembers(g, g.objects[v.index].values, out, cx);
  }
};

template <typename E>
struct Codec<E, std::enable_if_t<detail::Enum<E>>> : ClassCodec<E, Codec<E>> {
  using Underlying = std::underlying_type_t<E>;
  static ClassLayout MakeLayout() {
    return {EnumTraits<E>::Name,
            detail::LibraryOf<EnumTraits<E>>(),
            {{"value__", Codec<Underlying>::Member()}},
            true};
  }
  static void Register() { ClassCodec<E, Codec<E>>::Layout(); }
  static std::vector<Value> WriteMembers(Graph& g, E v) {
    return {Codec<Underlying>::Write(g, static_cast<Underlying>(v))};
  }
  static void ReadMembers(const Graph& g, const std::vector<Value>& values, E& out, ReadContext& cx) {
    Underlying raw{};
    Codec<Underlying>::Read(g, values[0], raw, cx);
    out = static_cast<E>(raw);
  }
};

template <typename T>
struct Codec<T, std::enable_if_t<detail::Record<T>>> : ClassCodec<T, Codec<T>> {
  using Traits = ClassTraits<T>;
  static constexpr auto& Fields() { return Traits::Fields; }
  static ClassLayout MakeLayout() {
    ClassLayout layout{Traits::Name, detail::LibraryOf<Traits>(), {}, false};
    if constexpr (requires { Traits::IsValueType; }) layout.IsValueType = Traits::IsValueType;
    std::apply(
        [&](const auto&... f) {
          (layout.Members.push_back(
               {f.name, Codec<std::remove_cvref_t<decltype(std::declval<T>().*(f.member))>>::Member()}),
           ...);
        },
        Fields());
    return layout;
  }
  static void Register() {
    ClassCodec<T, Codec<T>>::Layout();
    std::apply(
        [](const auto&... f) {
          (Codec<std::remove_cvref_t<decltype(std::declval<T>().*(f.member))>>::Register(), ...);
        },
        Fields());
  }
  static std::vector<Value> WriteMembers(Graph& g, const T& v) {
    std::vector<Value> values;
    std::apply(
        [&](const auto&... f) {
          (values.push_back(Codec<std::remove_cvref_t<decltype(v.*(f.member))>>::Write(g, v.*(f.member))),
           ...);
        },
        Fields());
    return values;
  }
  static void ReadMembers(const Graph& g, const std::vector<Value>& values, T& out, ReadContext& cx) {
    size_t i = 0;
    std::apply(
        [&](const auto&... f) {
          (Codec<std::remove_cvref_t<decltype(out.*(f.member))>>::Read(g, values[i++], out.*(f.member), cx),
           ...);
        },
        Fields());
  }
};

// A reference to a record that may be null: stored as the record's class, or ObjectNull.
template <typename T>
struct Codec<std::optional<T>, std::enable_if_t<detail::Record<T>>> {
  static MemberType Member() { return Codec<T>::Member(); }
  static std::string TypeName() { return Codec<T>::TypeName(); }
  static void Register() { Codec<T>::Register(); }
  static Value Write(Graph& g, const std::optional<T>& v) {
    return v ? Codec<T>::Write(g, *v) : Value::Null();
  }
  static void Read(const Graph& g, const Value& v, std::optional<T>& out, ReadContext& cx) {
    if (v.kind == Value::Kind::Null) {
      out.reset();
      return;
    }
    T item{};
    Codec<T>::Read(g, v, item, cx);
    out = std::move(item);
  }
};

// The platform's generic list: "_items" (the backing array, as long as the capacity),
// "_size" and "_version".
template <typename E>
struct Codec<List<E>> : ClassCodec<List<E>, Codec<List<E>>> {
  static ClassLayout MakeLayout() {
    return {"System.Collections.Generic.List`1[[" + Codec<E>::TypeName() + "]]",
            "",
            {{"_items", detail::ArrayOf<E>()},
             {"_size", Codec<int32_t>::Member()},
             {"_version", Codec<int32_t>::Member()}},
            false};
  }
  static void Register() {
    ClassCodec<List<E>, Codec<List<E>>>::Layout();
    Codec<E>::Register();
  }
  static std::vector<Value> WriteMembers(Graph& g, const List<E>& list) {
    size_t capacity = std::max(static_cast<size_t>(list.Capacity()), list.Count());
    return {Value::Ref(detail::NewArray(g, list.Items(), capacity)),
            Codec<int32_t>::Write(g, static_cast<int32_t>(list.Count())),
            Codec<int32_t>::Write(g, list.Version())};
  }
  static void ReadMembers(const Graph& g, const std::vector<Value>& values, List<E>& out, ReadContext& cx) {
    int32_t size = 0, version = 0;
    Codec<int32_t>::Read(g, values[1], size, cx);
    Codec<int32_t>::Read(g, values[2], version, cx);
    const Value& items = values[0];
    size_t capacity = 0;
    if (items.kind == Value::Kind::Object && g.objects[items.index].kind == Object::Kind::Array) {
      capacity = g.objects[items.index].values.size();
    } else if (items.kind != Value::Kind::Null) {
      detail::Mismatch("an array", g, items);
    }
    if (size < 0 || static_cast<size_t>(size) > capacity) {
      throw DecodeError("[Nrbf] List size " + std::to_string(size) + " does not fit its array");
    }
    std::vector<E> elements;
    if (size > 0) elements = detail::ReadArray<E>(g, items, static_cast<size_t>(size), cx);
    out = List<E>::FromStored(std::move(elements), static_cast<int32_t>(capacity), version);
  }
};

// A plain array.
template <typename E>
struct Codec<std::vector<E>> {
  static MemberType Member() { return detail::ArrayOf<E>(); }
  static std::string TypeName() {
    std::string element = Codec<E>::TypeName();
    return element.insert(element.find(','), "[]");
  }
  static void Register() { Codec<E>::Register(); }
  static Value Write(Graph& g, const std::vector<E>& items) {
    return Value::Ref(detail::NewArray(g, items, items.size()));
  }
  static void Read(const Graph& g, const Value& v, std::vector<E>& out, ReadContext& cx) {
    detail::Nest nest(cx);
    if (v.kind == Value::Kind::Null) {
      out.clear();
      return;
    }
    if (v.kind != Value::Kind::Object || g.objects[v.index].kind != Object::Kind::Array) {
      detail::Mismatch("an array", g, v);
    }
    out = detail::ReadArray<E>(g, v, g.objects[v.index].values.size(), cx);
  }
};

// A dictionary, in a compact form of our own: its keys and its values as two arrays of
// one length, in key order. (Only the remote settings are saved this way, and nothing
// reads them back.)
template <typename K, typename V>
struct Codec<std::map<K, V>> : ClassCodec<std::map<K, V>, Codec<std::map<K, V>>> {
  static ClassLayout MakeLayout() {
    return {"System.Collections.Generic.Dictionary`2[[" + Codec<K>::TypeName() + "],[" +
                Codec<V>::TypeName() + "]]",
            "",
            {{"Keys", detail::ArrayOf<K>()}, {"Values", detail::ArrayOf<V>()}},
            false};
  }
  static void Register() {
    ClassCodec<std::map<K, V>, Codec<std::map<K, V>>>::Layout();
    Codec<K>::Register();
    Codec<V>::Register();
  }
  static std::vector<Value> WriteMembers(Graph& g, const std::map<K, V>& map) {
    std::vector<K> keys;
    std::vector<V> values;
    for (const auto& [k, v] : map) {
      keys.push_back(k);
      values.push_back(v);
    }
    return {Codec<std::vector<K>>::Write(g, keys), Codec<std::vector<V>>::Write(g, values)};
  }
  static void ReadMembers(const Graph& g, const std::vector<Value>& values, std::map<K, V>& out,
                          ReadContext& cx) {
    std::vector<K> keys;
    std::vector<V> items;
    Codec<std::vector<K>>::Read(g, values[0], keys, cx);
    Codec<std::vector<V>>::Read(g, values[1], items, cx);
    if (keys.size() != items.size()) throw DecodeError("[Nrbf] Dictionary keys and values differ in number");
    out.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!out.emplace(std::move(keys[i]), std::move(items[i])).second) {
        throw DecodeError("[Nrbf] Dictionary holds a key twice");
      }
    }
  }
};

// Adds T's class and every class it uses to the registry, so their streams can be read.
template <typename T>
void Register() {
  Codec<T>::Register();
}

}  // namespace Tarnwick::Nrbf
