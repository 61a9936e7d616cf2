#pragma once
// An object graph in the stream's own terms: class instances (with their stored layout),
// arrays and strings, linked by index. The typed codecs build one to write and read one
// back; the writer and reader turn it into bytes and back.
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Nrbf/ClassLayout.h"

namespace Tarnwick::Nrbf {

struct Value {
  enum class Kind : uint8_t { Null, Primitive, Object, Unresolved };

  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  uint64_t bits = 0;   // a primitive's value, zero-extended (floats by their bits)
  int32_t index = -1;  // Object: the object's index in the graph; Unresolved: the stream id

  static Value Null() { return {}; }
  static Value Ref(int32_t objectIndex) { return {Kind::Object, PrimitiveType::None, 0, objectIndex}; }
  static Value Prim(PrimitiveType type, uint64_t raw) { return {Kind::Primitive, type, raw, -1}; }

  template <typename T>
  static Value Of(PrimitiveType type, T v) {
    if constexpr (std::is_same_v<T, float>) {
      return Prim(type, std::bit_cast<uint32_t>(v));
    } else if constexpr (std::is_same_v<T, double>) {
      return Prim(type, std::bit_cast<uint64_t>(v));
    } else if constexpr (std::is_same_v<T, bool>) {
      return Prim(type, v ? 1 : 0);
    } else {
      // Keep only the value's own bytes, so a negative Int32 stays four bytes wide.
      return Prim(type, static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v)));
    }
  }
  template <typename T>
  T As() const {
    if constexpr (std::is_same_v<T, float>) {
      return std::bit_cast<float>(static_cast<uint32_t>(bits));
    } else if constexpr (std::is_same_v<T, double>) {
      return std::bit_cast<double>(bits);
    } else if constexpr (std::is_same_v<T, bool>) {
      return bits != 0;
    } else {
      return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    }
  }
};

struct Object {
  enum class Kind : uint8_t { Class, Array, String };

  Kind kind = Kind::Class;
  const ClassLayout* layout = nullptr;  // Class: the registered layout
  MemberType element;                   // Array: Primitive (with its kind), String or Object
  std::vector<Value> values;            // Class: one per member, in layout order; Array: elements
  std::string text;                     // String: UTF-8
};

struct Graph {
  std::vector<Object> objects;
  int32_t root = -1;

  int32_t Add(Object object) {
    objects.push_back(std::move(object));
    return static_cast<int32_t>(objects.size() - 1);
  }
};

}  // namespace Tarnwick::Nrbf
