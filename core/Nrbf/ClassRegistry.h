#pragma once
// The closed table of classes a stored stream may contain, keyed by class and library
// name. The reader accepts nothing else and never creates a type from a stream's names.
// Built-in: the boxed primitives and System.DateTime. Record owners add their classes,
// usually through Nrbf::Register<T>() (core/Nrbf/Codec.h), on the main thread.
#include <string>

#include "core/Nrbf/ClassLayout.h"

namespace Tarnwick::Nrbf {

class ClassRegistry {
 public:
  // Adds a layout and returns the stored one. Registering the same layout again is a
  // no-op; a different layout under a registered name is a programming error and
  // throws std::logic_error.
  static const ClassLayout& Register(const ClassLayout& layout);
  // The registered layout, or nullptr.
  static const ClassLayout* Find(const std::string& name, const std::string& library);
  // Built-in layouts of root values.
  static const ClassLayout& Primitive(PrimitiveType type);  // "System.Int32" {m_value} and kin
  static const ClassLayout& DateTimeRoot();                 // "System.DateTime" {ticks, dateData}
};

}  // namespace Tarnwick::Nrbf
