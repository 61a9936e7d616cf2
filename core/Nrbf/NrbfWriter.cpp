/*
 * Turns an object graph into stream bytes, breadth first from the root. Run writes the header and
 * then empties a queue of objects. While one object is being written, an array or non-value class
 * met for the first time gets an id and joins the queue, and the record holds just a reference to
 * it. Strings and value types are written in place instead. Ids, libraries, class layouts and
 * string texts are remembered for one stream, so a StreamWriter serves a single Run.
 */
#include "core/Nrbf/NrbfWriter.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Tarnwick::Nrbf {

namespace {

class StreamWriter {
 public:
  explicit StreamWriter(const Graph& graph) : graph_(graph), assigned_(graph.objects.size(), 0) {}

  std::vector<uint8_t> Run() {
    if (graph_.root < 0 || graph_.root >= static_cast<int32_t>(graph_.objects.size())) {
      throw std::logic_error("[Nrbf] Graph has no root");
    }
    // The root gets its id before anything is written, so a member pointing back at it becomes a
    // reference to 1 and does not queue it again.
    int32_t rootId = ++counter_;
    assigned_[graph_.root] = rootId;
    Byte(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
    pending_.push_back(graph_.root);
    while (!pending_.empty()) {
      int32_t index = pending_.front();
      pending_.pop_front();
      WriteObject(index, assigned_[index]);
    }
    Byte(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  void Byte(uint8_t b) { out_.push_back(b); }
  void Byte(RecordType t) { out_.push_back(static_cast<uint8_t>(t)); }
  // Writes the low bytes first, whatever the host's byte order: 300 in four bytes is 2C 01 00 00.
  void Raw(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Int32(int32_t v) { Raw(static_cast<uint32_t>(v), 4); }
  // The length prefix counts bytes, not characters, seven bits at a time with the low bits first;
  // the high bit says another byte follows. A length of 300 becomes AC 02, and an empty string is
  // a single 00.
  void String(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
      out_.push_back(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // A new name writes its BinaryLibrary record on the spot. Callers must therefore get the id
  // before the first byte of their own record, or the library would land in the middle of it.
  int32_t LibraryId(const std::string& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    int32_t id = ++counter_;
    libraries_.emplace(name, id);
    Byte(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
    return id;
  }

  void WriteObject(int32_t index, int32_t id) {
    const Object& object = graph_.objects[index];
    switch (object.kind) {
      case Object::Kind::String:
        Byte(RecordType::BinaryObjectString);
        Int32(id);
        String(object.text);
        strings_.emplace(object.text, id);
        return;
      case Object::Kind::Array:
        WriteArray(object, id);
        return;
      case Object::Kind::Class:
        WriteClass(object, id);
        return;
    }
  }

  void WriteClass(const Object& object, int32_t id) {
    const ClassLayout& layout = *object.layout;
    if (object.values.size() != layout.Members.size()) {
      throw std::logic_error("[Nrbf] Member count of " + layout.Name + " does not match its layout");
    }
    // Layouts are matched by address, not by name. The id stored is that of the first instance,
    // whose record carried the full description: if that was object 1, a later object 5 writes
    // ClassWithId, 5, 1 and then its values. For a value type the stored id is negative.
    auto known = classes_.find(&layout);
    if (known != classes_.end()) {
      Byte(RecordType::ClassWithId);
      Int32(id);
      Int32(known->second);
    } else {
      // Libraries go first: the record names them by id.
      std::vector<int32_t> memberLibraries;
      for (const auto& m : layout.Members) {
        // Ids start at 1, so 0 can stand for a member without a library.
        memberLibraries.push_back(m.Type.Binary == BinaryType::Class ? LibraryId(m.Type.Library) : 0);
      }
      int32_t libraryId = layout.IsSystem() ? 0 : LibraryId(layout.Library);
      Byte(layout.IsSystem() ? RecordType::SystemClassWithMembersAndTypes
                             : RecordType::ClassWithMembersAndTypes);
      Int32(id);
      String(layout.Name);
      Int32(static_cast<int32_t>(layout.Members.size()));
      for (const auto& m : layout.Members) String(m.Name);
      for (const auto& m : layout.Members) Byte(static_cast<uint8_t>(m.Type.Binary));
      // The type bytes of all members come first, then this second pass adds the details in the
      // same order. Kinds that need no detail add nothing, so a reader must already know the type
      // bytes to find its way here.
      for (size_t i = 0; i < layout.Members.size(); ++i) {
        const MemberType& t = layout.Members[i].Type;
        switch (t.Binary) {
          case BinaryType::Primitive:
          case BinaryType::PrimitiveArray:
            Byte(static_cast<uint8_t>(t.Primitive));
            break;
          case BinaryType::SystemClass:
            String(t.ClassName);
            break;
          case BinaryType::Class:
            String(t.ClassName);
            Int32(memberLibraries[i]);
            break;
          default:
            break;
        }
      }
      if (!layout.IsSystem()) Int32(libraryId);
      classes_.emplace(&layout, id);
    }
    for (size_t i = 0; i < layout.Members.size(); ++i) {
      const MemberType& t = layout.Members[i].Type;
      // A primitive member is bare bytes, since the class description already gives its type.
      // Other members need a record of their own to say what they hold.
      if (t.Binary == BinaryType::Primitive) {
        WritePrimitive(t.Primitive, object.values[i]);
      } else {
        WriteRecordValue(object.values[i]);
      }
    }
  }

  void WritePrimitive(PrimitiveType type, const Value& v) {
    // The width written comes from the declared type, so a value of another type would shift
    // everything after it. A type whose size is 0 has no fixed width to write and is refused too.
    if (v.kind != Value::Kind::Primitive || v.primitive != type || PrimitiveSize(type) == 0) {
      throw std::logic_error("[Nrbf] Primitive value does not match its member type");
    }
    Raw(v.bits, PrimitiveSize(type));
  }

  void WriteRecordValue(const Value& v) {
    switch (v.kind) {
      case Value::Kind::Null:
        Byte(RecordType::ObjectNull);
        return;
      case Value::Kind::Primitive:
        // A primitive in a slot not declared as primitive must carry its own type byte.
        Byte(RecordType::MemberPrimitiveTyped);
        Byte(static_cast<uint8_t>(v.primitive));
        WritePrimitive(v.primitive, v);
        return;
      case Value::Kind::Unresolved:
        throw std::logic_error("[Nrbf] Unresolved value in a graph to write");
      case Value::Kind::Object:
        break;
    }
    const Object& object = graph_.objects.at(v.index);
    if (object.kind == Object::Kind::String) {
      // Lookup is by text, so two separate string objects with equal text share one id. The first
      // is written in full here, the second as a reference.
      auto it = strings_.find(object.text);
      if (it != strings_.end()) {
        Reference(it->second);
      } else {
        WriteObject(v.index, ++counter_);
      }
    } else if (object.kind == Object::Kind::Class && object.layout->IsValueType) {
      // Value types bypass assigned_, so an object index met twice is written out twice, each copy
      // with its own id.
      WriteObject(v.index, -(++counter_));
    } else {
      // The id is set when the object is queued, not when it is written. That lets references
      // precede the object, queues it once, and ends cycles: if A and B point at each other, both
      // are written once.
      if (assigned_[v.index] == 0) {
        assigned_[v.index] = ++counter_;
        pending_.push_back(v.index);
      }
      Reference(assigned_[v.index]);
    }
  }

  void Reference(int32_t id) {
    Byte(RecordType::MemberReference);
    Int32(id);
  }

  void WriteArray(const Object& array, int32_t id) {
    int32_t length = static_cast<int32_t>(array.values.size());
    if (array.element.Binary == BinaryType::Primitive) {
      Byte(RecordType::ArraySinglePrimitive);
      Int32(id);
      Int32(length);
      Byte(static_cast<uint8_t>(array.element.Primitive));
      // Elements follow without record bytes, so there is no way to express a null here; one makes
      // WritePrimitive throw.
      for (const auto& v : array.values) WritePrimitive(array.element.Primitive, v);
      return;
    }
    if (array.element.Binary == BinaryType::Class) {
      // An array of a game class, as the platform writes it: a single-dimension
      // BinaryArray naming the element class and its library (written first).
      int32_t libraryId = LibraryId(array.element.Library);
      Byte(RecordType::BinaryArray);
      Int32(id);
      Byte(0);   // single dimension, from zero
      Int32(1);  // rank
      Int32(length);
      Byte(static_cast<uint8_t>(BinaryType::Class));
      String(array.element.ClassName);
      Int32(libraryId);
    } else {
      Byte(array.element.Binary == BinaryType::String ? RecordType::ArraySingleString
                                                      : RecordType::ArraySingleObject);
      Int32(id);
      Int32(length);
    }
    // Each pass consumes either one value or a whole run of nulls, and the body advances i itself.
    // Three nulls in a row become ObjectNullMultiple256 with count 3; 255 is the longest run that
    // fits its one-byte count, and 256 takes the four-byte form.
    for (size_t i = 0; i < array.values.size();) {
      if (array.values[i].kind != Value::Kind::Null) {
        WriteRecordValue(array.values[i++]);
        continue;
      }
      int32_t run = 0;
      while (i < array.values.size() && array.values[i].kind == Value::Kind::Null) ++run, ++i;
      if (run == 1) {
        Byte(RecordType::ObjectNull);
      } else if (run < 256) {
        Byte(RecordType::ObjectNullMultiple256);
        Byte(static_cast<uint8_t>(run));
      } else {
        Byte(RecordType::ObjectNullMultiple);
        Int32(run);
      }
    }
  }

  // Held by reference, and assigned_ is sized from it at construction, so the graph must outlive
  // the writer and must not grow meanwhile.
  const Graph& graph_;
  std::vector<uint8_t> out_;
  int32_t counter_ = 0;
  std::vector<int32_t> assigned_;  // stream id of each referenced object, 0 before it is met
  std::deque<int32_t> pending_;
  std::map<std::string, int32_t> libraries_;
  std::unordered_map<const ClassLayout*, int32_t> classes_;
  std::map<std::string, int32_t> strings_;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const Graph& graph) {
  return StreamWriter(graph).Run();
}

}  // namespace Tarnwick::Nrbf
