#pragma once
// One value to one stream and back. A number, Boolean or date at the root takes the
// boxed platform form ("System.Int32" with "m_value", "System.DateTime" with "ticks" and
// "dateData"); anything else is written as its codec maps it (core/Nrbf/Codec.h).
#include <cstdint>
#include <span>
#include <vector>

#include "core/Nrbf/Codec.h"
#include "core/Nrbf/NrbfReader.h"
#include "core/Nrbf/NrbfWriter.h"

namespace Tarnwick::Nrbf {

template <typename T>
std::vector<uint8_t> Serialize(const T& value) {
  Register<T>();
  Graph g;
  Object root;
  root.kind = Object::Kind::Class;
  if constexpr (detail::Number<T>) {
    root.layout = &ClassRegistry::Primitive(Codec<T>::kType);
    root.values = {Codec<T>::Write(g, value)};
    g.root = g.Add(std::move(root));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    root.layout = &ClassRegistry::DateTimeRoot();
    root.values = {Value::Of(PrimitiveType::Int64, value.Ticks),
                   Value::Prim(PrimitiveType::UInt64, value.DateData())};
    g.root = g.Add(std::move(root));
  } else {
    g.root = Codec<T>::Write(g, value).index;
  }
  return NrbfWriter::Write(g);
}

// Throws DecodeError when the bytes are not a valid stream or its root is not a T; a
// stored value of another type is never converted.
template <typename T>
T Deserialize(std::span<const uint8_t> bytes) {
  Register<T>();
  Graph g = NrbfReader::Read(bytes);
  T out{};
  if constexpr (detail::Number<T> || std::is_same_v<T, DateTime>) {
    const ClassLayout* expected = nullptr;
    if constexpr (std::is_same_v<T, DateTime>) {
      expected = &ClassRegistry::DateTimeRoot();
    } else {
      expected = &ClassRegistry::Primitive(Codec<T>::kType);
    }
    const Object& root = g.objects[g.root];
    if (root.kind != Object::Kind::Class || root.layout != expected) {
      detail::Mismatch("class \"" + expected->Name + "\"", g, Value::Ref(g.root));
    }
    if constexpr (std::is_same_v<T, DateTime>) {
      // "dateData" carries the kind as well as the ticks.
      out = Codec<DateTime>::FromData(root.values[1].bits);
    } else {
      out = root.values[0].As<T>();
    }
  } else {
    ReadContext cx(bytes.size());
    Codec<T>::Read(g, Value::Ref(g.root), out, cx);
  }
  return out;
}

}  // namespace Tarnwick::Nrbf
