/*
 * Keeps one process-wide table of class layouts, keyed by class name and library name, and hands
 * out references into it. Table() builds it on first use with the boxed primitives and
 * System.DateTime, and Register() adds to it. Entries are not removed or replaced, so a layout's
 * address identifies its class: the codecs compare layouts by pointer. The functions take no lock.
 */
#include "core/Nrbf/ClassRegistry.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Nrbf {

namespace {

using Key = std::pair<std::string, std::string>;

// Gives null for a kind without a root form here, DateTime among them; Table() skips such a kind
// and Primitive() throws.
const char* PrimitiveRootName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Byte:
      return "System.Byte";
    case PrimitiveType::SByte:
      return "System.SByte";
    case PrimitiveType::Int16:
      return "System.Int16";
    case PrimitiveType::UInt16:
      return "System.UInt16";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::UInt32:
      return "System.UInt32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::UInt64:
      return "System.UInt64";
    case PrimitiveType::Single:
      return "System.Single";
    case PrimitiveType::Double:
      return "System.Double";
    default:
      return nullptr;
  }
}

std::map<Key, std::unique_ptr<ClassLayout>>& Table() {
  static std::map<Key, std::unique_ptr<ClassLayout>> table = [] {
    std::map<Key, std::unique_ptr<ClassLayout>> t;
    auto add = [&t](ClassLayout layout) {
      Key key{layout.Name, layout.Library};
      t.emplace(std::move(key), std::make_unique<ClassLayout>(std::move(layout)));
    };
    // Relies on the enumeration's numbering: a kind named above but numbered past UInt64 would get
    // no entry, and Primitive() would then dereference null.
    for (int p = 1; p <= static_cast<int>(PrimitiveType::UInt64); ++p) {
      auto type = static_cast<PrimitiveType>(p);
      if (const char* name = PrimitiveRootName(type)) {
        add({name, "", {{"m_value", {BinaryType::Primitive, type, "", ""}}}, true});
      }
    }
    add({"System.DateTime",
         "",
         {{"ticks", {BinaryType::Primitive, PrimitiveType::Int64, "", ""}},
          {"dateData", {BinaryType::Primitive, PrimitiveType::UInt64, "", ""}}},
         true});
    return t;
  }();
  return table;
}

}  // namespace

const ClassLayout& ClassRegistry::Register(const ClassLayout& layout) {
  auto& table = Table();
  Key key{layout.Name, layout.Library};
  auto it = table.find(key);
  if (it != table.end()) {
    // Compares the whole layout, because the key alone would let two codecs disagree about the
    // members of one class.
    if (!(*it->second == layout)) {
      throw std::logic_error("[Nrbf] Class " + layout.Name + " registered twice with different members");
    }
    return *it->second;
  }
  // The layout is copied, so the caller's may be a temporary, as in ClassCodec::Layout().
  return *table.emplace(std::move(key), std::make_unique<ClassLayout>(layout)).first->second;
}

const ClassLayout* ClassRegistry::Find(const std::string& name, const std::string& library) {
  auto& table = Table();
  auto it = table.find(Key{name, library});
  return it == table.end() ? nullptr : it->second.get();
}

const ClassLayout& ClassRegistry::Primitive(PrimitiveType type) {
  const char* name = PrimitiveRootName(type);
  if (!name) throw std::logic_error("[Nrbf] No root form for this primitive kind");
  return *Find(name, "");
}

const ClassLayout& ClassRegistry::DateTimeRoot() {
  return *Find("System.DateTime", "");
}

}  // namespace Tarnwick::Nrbf
