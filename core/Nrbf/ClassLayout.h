#pragma once
// The stored description of one class: its name, its library and its members with
// their binary types. The names are part of the saved data.
#include <string>
#include <vector>

#include "core/Nrbf/NrbfEnums.h"

namespace Tarnwick::Nrbf {

// The code library of the game's own record classes. It is stored in every save and
// must never change, or old saves stop reading.
inline constexpr const char* kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The platform library, as it appears inside generic type names.
inline constexpr const char* kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct MemberType {
  BinaryType Binary = BinaryType::Primitive;
  // Primitive and PrimitiveArray: the element kind.
  PrimitiveType Primitive = PrimitiveType::None;
  // SystemClass and Class: the class name ("Name[]" for an array of a game class);
  // ObjectArray: the element class (not written, but lets the reader accept the
  // "Name[]" class form of an array of a platform class).
  std::string ClassName;
  // Class: the library name.
  std::string Library;

  friend bool operator==(const MemberType&, const MemberType&) = default;
};

struct MemberLayout {
  std::string Name;
  MemberType Type;

  friend bool operator==(const MemberLayout&, const MemberLayout&) = default;
};

struct ClassLayout {
  std::string Name;
  // Empty for platform classes (written without a library).
  std::string Library;
  std::vector<MemberLayout> Members;
  // Value types (enumerations, structures, boxed primitives) are written inline where
  // they are used; classes are written once and referred to by id.
  bool IsValueType = false;

  bool IsSystem() const { return Library.empty(); }
  friend bool operator==(const ClassLayout&, const ClassLayout&) = default;
};

}  // namespace Tarnwick::Nrbf
