/*
 * Turns the bytes of one stored stream into a Graph, checking lengths, names and ids as it goes.
 * Run() reads the header, then records until the message end; ReadObject() handles one object
 * record and recurses through ReadClassValues() or ReadElements() and ReadItem() for what is
 * nested in it. References are kept as stream ids until Resolve() turns them into graph indexes
 * after the last record, since one may come before its target. Class records are matched against
 * ClassRegistry, so a class has to be registered before its streams are read. A failed check
 * throws DecodeError and the partly read graph is dropped.
 */
#include "core/Nrbf/NrbfReader.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/Nrbf/ClassRegistry.h"

namespace Tarnwick::Nrbf {

namespace {

bool ValidUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<uint8_t>(s[i]);
    // The lead byte's high bits give the number of bytes to follow: 0xC3 >> 5 is 6, so one. A
    // stray continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
    for (int k = 1; k <= extra; ++k) {
      auto cc = static_cast<uint8_t>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // The least code point for each length, which refuses overlong forms. C3 A9 gives (3 << 6) |
    // 0x29 = 0xE9, at least 0x80, and passes; C0 80 gives 0 and fails.
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

const char* RecordName(uint8_t type) {
  // Indexed by the record byte, so the order has to follow the record numbers. A byte of 18 or
  // more has no name, and Describe() gives its number instead.
  static constexpr const char* kNames[] = {"SerializedStreamHeader",
                                           "ClassWithId",
                                           "SystemClassWithMembers",
                                           "ClassWithMembers",
                                           "SystemClassWithMembersAndTypes",
                                           "ClassWithMembersAndTypes",
                                           "BinaryObjectString",
                                           "BinaryArray",
                                           "MemberPrimitiveTyped",
                                           "MemberReference",
                                           "ObjectNull",
                                           "MessageEnd",
                                           "BinaryLibrary",
                                           "ObjectNullMultiple256",
                                           "ObjectNullMultiple",
                                           "ArraySinglePrimitive",
                                           "ArraySingleObject",
                                           "ArraySingleString"};
  return type < std::size(kNames) ? kNames[type] : nullptr;
}

// What a record read in a value position turned out to be.
struct Item {
  Value value;
  int32_t nulls = 0;  // > 0 for a run of nulls (only valid inside arrays)
};

class StreamReader {
 public:
  // The budget limits the values charged to the graph, because a few bytes can announce a huge run
  // of nulls. A 100-byte stream gets 4096 + 800 = 4896.
  explicit StreamReader(std::span<const uint8_t> bytes)
      : data_(bytes), budget_(4096 + 8 * static_cast<int64_t>(bytes.size())) {}

  Graph Run() {
    ReadHeader();
    for (;;) {
      // Taken before the record byte is read, so an error points at the start of the record.
      size_t at = pos_;
      uint8_t type = Byte();
      if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
      if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(type)) Fail(at, Describe(type) + " is not allowed here");
      ReadObject(static_cast<RecordType>(type), at);
    }
    if (pos_ != data_.size()) Fail(pos_, "data after the message end");
    Resolve();
    auto root = ids_.find(rootId_);
    if (root == ids_.end()) Fail(0, "the root object " + std::to_string(rootId_) + " is missing");
    graph_.root = root->second;
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(size_t at, const std::string& what) const {
    throw DecodeError("[Nrbf] Bad stream at byte " + std::to_string(at) + ": " + what);
  }
  static std::string Describe(uint8_t type) {
    const char* name = RecordName(type);
    return name ? std::string("record ") + name : "unknown record kind " + std::to_string(type);
  }
  size_t Left() const { return data_.size() - pos_; }
  // Reads check here or against Left() before they advance, so pos_ does not pass the end; Left()
  // would otherwise wrap round to a huge number.
  void Need(size_t n) const {
    if (Left() < n)
      Fail(pos_, "truncated (" + std::to_string(n) + " bytes needed, " + std::to_string(Left()) + " left)");
  }
  uint8_t Byte() {
    Need(1);
    return data_[pos_++];
  }
  // Little-endian, for at most 8 bytes: 2A 01 00 00 gives 0x2A + 0x100 = 298. Each byte is widened
  // to 64 bits before the shift, as a 32-bit int could not be shifted by 32 or more.
  uint64_t Raw(int bytes) {
    Need(static_cast<size_t>(bytes));
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t{data_[pos_ + i]} << (8 * i);
    pos_ += static_cast<size_t>(bytes);
    return v;
  }
  int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
  // A count that must be non-negative and cover at least minBytes per item of what is left.
  int32_t Count(const char* what, size_t minBytes) {
    size_t at = pos_;
    int32_t n = Int32();
    if (n < 0) Fail(at, std::string("negative ") + what);
    // The product is taken in 64 bits, so a large count cannot wrap and slip through. With
    // minBytes 0 nothing is compared.
    if (minBytes > 0 && static_cast<uint64_t>(n) * minBytes > Left()) {
      Fail(at, std::string(what) + " " + std::to_string(n) + " exceeds the bytes left");
    }
    return n;
  }
  void Spend(int64_t values) {
    budget_ -= values;
    if (budget_ < 0) Fail(pos_, "too many values for the size of the stream");
  }

  // The length comes first, in groups of seven bits, lowest first; the high bit says another byte
  // follows. AC 02 gives 0x2C + (2 << 7) = 300. It counts bytes, not characters.
  std::string String() {
    size_t at = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t b = Byte();
      // The fifth byte starts at bit 28, so just its low three bits fit a 31-bit length. The mask
      // also covers the high bit, which ends the loop at five bytes.
      if (i == 4 && (b & 0xF8) != 0) Fail(at, "bad string length");
      length |= uint32_t{static_cast<uint8_t>(b & 0x7F)} << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    if (length > Left()) Fail(at, "string length " + std::to_string(length) + " exceeds the bytes left");
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += length;
    if (!ValidUtf8(s)) Fail(at, "string is not valid UTF-8");
    return s;
  }

  PrimitiveType ReadPrimitiveType() {
    size_t at = pos_;
    auto type = static_cast<PrimitiveType>(Byte());
    // Size 0 marks a kind that cannot be read. Letting one through would make the length checks on
    // primitive arrays multiply by zero and pass any length.
    if (PrimitiveSize(type) == 0)
      Fail(at, "unsupported primitive type " + std::to_string(static_cast<int>(type)));
    return type;
  }
  // Keeps the raw bits and leaves their meaning to the codecs; Codec<DateTime>, for one, checks
  // the date's range.
  Value Primitive(PrimitiveType type) {
    Spend(1);
    return Value::Prim(type, Raw(PrimitiveSize(type)));
  }

  void ReadHeader() {
    if (Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) Fail(0, "no stream header");
    rootId_ = Int32();
    Int32();  // header id: not used
    int32_t major = Int32();
    int32_t minor = Int32();
    if (major != 1 || minor != 0)
      Fail(1, "unsupported version " + std::to_string(major) + "." + std::to_string(minor));
  }

  void ReadLibrary() {
    size_t at = pos_;
    int32_t id = Int32();
    std::string name = String();
    if (!libraries_.emplace(id, std::move(name)).second)
      Fail(at, "duplicate library id " + std::to_string(id));
  }
  const std::string& Library(size_t at, int32_t id) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail(at, "unknown library id " + std::to_string(id));
    return it->second;
  }

  // The kinds ReadObject() can read; the two lists have to agree. ClassWithMembers and
  // SystemClassWithMembers are left out, as they carry no member types to check against the
  // registry.
  static bool IsObjectRecord(uint8_t t) {
    switch (static_cast<RecordType>(t)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // Reserves a slot for an object and its id; the object is filled in once read, so
  // nothing holds a reference into the graph while nested records are read.
  int32_t NewObject(size_t at, int32_t id) {
    int32_t index = graph_.Add({});
    auto [it, added] = ids_.emplace(id, index);
    if (!added) {
      // The platform's writer may repeat the negative ids of inline values; nothing can
      // refer to those. A repeated positive id is damage.
      if (id > 0) Fail(at, "duplicate object id " + std::to_string(id));
      // The first object keeps the id in ids_; the mark makes Resolve() refuse a reference to it,
      // since it could mean either object.
      ambiguous_.insert(id);
    }
    return index;
  }

  int32_t ReadObject(RecordType type, size_t at) {
    // Nested records recurse through ReadItem(), so this limit bounds the call stack. A failure
    // skips the count down below, but it also ends the use of this reader.
    if (++depth_ > NrbfReader::kMaxDepth) Fail(at, "records nested too deeply");
    int32_t index = -1;
    switch (type) {
      // A further instance of a class already described: just its own id and the id of the object
      // whose record described the class, then the values.
      case RecordType::ClassWithId: {
        int32_t id = Int32();
        size_t metaAt = pos_;
        int32_t meta = Int32();
        auto it = classMeta_.find(meta);
        if (it == classMeta_.end())
          Fail(metaAt, "ClassWithId names unknown class metadata " + std::to_string(meta));
        index = NewObject(at, id);
        ReadClassValues(index, *it->second);
        break;
      }
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        int32_t id = Int32();
        const ClassLayout& layout = ReadClassInfo(at, type == RecordType::ClassWithMembersAndTypes);
        auto [meta, added] = classMeta_.emplace(id, &layout);
        // A repeated id passes here if the class is the same, as inline values may repeat theirs;
        // NewObject() then refuses it if it is positive. Comparing pointers is enough because the
        // registry keeps one layout per class.
        if (!added && meta->second != &layout) Fail(at, "duplicate object id " + std::to_string(id));
        index = NewObject(at, id);
        ReadClassValues(index, layout);
        break;
      }
      case RecordType::BinaryObjectString: {
        int32_t id = Int32();
        Object s;
        s.kind = Object::Kind::String;
        s.text = String();
        index = NewObject(at, id);
        graph_.objects[index] = std::move(s);
        break;
      }
      case RecordType::ArraySinglePrimitive: {
        int32_t id = Int32();
        int32_t length = Int32();
        MemberType element{BinaryType::Primitive, ReadPrimitiveType(), "", ""};
        // Elements have a fixed size, so the length can be checked before anything is stored: 1000
        // Int32 values need 4000 bytes.
        if (length < 0 || static_cast<uint64_t>(length) * PrimitiveSize(element.Primitive) > Left()) {
          Fail(at, "array length " + std::to_string(length) + " exceeds the bytes left");
        }
        index = NewObject(at, id);
        ReadElements(index, element, length);
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        int32_t id = Int32();
        // The length is not held against the bytes left, because one ObjectNullMultiple record can
        // fill many places; ReadElements() bounds it through the budget.
        int32_t length = Count("array length", 0);
        MemberType element;
        element.Binary = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        index = NewObject(at, id);
        ReadElements(index, element, length);
        break;
      }
      case RecordType::BinaryArray: {
        int32_t id = Int32();
        uint8_t shape = Byte();
        if (shape != 0) Fail(at, "only single-dimension arrays from zero are supported");
        if (Int32() != 1) Fail(at, "array rank must be 1");
        int32_t length = Count("array length", 0);
        MemberType element = ReadTypeInfo(at, static_cast<BinaryType>(Byte()));
        // The element class is a name from the stream: only the closed table's classes pass.
        if ((element.Binary == BinaryType::Class || element.Binary == BinaryType::SystemClass) &&
            !ClassRegistry::Find(element.ClassName, element.Library)) {
          Fail(at, "unknown class \"" + element.ClassName + "\"" +
                       (element.Library.empty() ? "" : " in library \"" + element.Library + "\""));
        }
        if (element.Binary == BinaryType::Primitive &&
            static_cast<uint64_t>(length) * PrimitiveSize(element.Primitive) > Left()) {
          Fail(at, "array length " + std::to_string(length) + " exceeds the bytes left");
        }
        index = NewObject(at, id);
        ReadElements(index, element, length);
        break;
      }
      default:
        Fail(at, Describe(static_cast<uint8_t>(type)) + " is not allowed here");
    }
    --depth_;
    return index;
  }

  // Reads just the extra data the kind carries, since a byte too many or too few would shift all
  // that follows. Callers cast the kind from a raw byte, so the default case is where an unknown
  // one is refused.
  MemberType ReadTypeInfo(size_t at, BinaryType binary) {
    MemberType t;
    t.Binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.Primitive = ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        t.ClassName = String();
        break;
      case BinaryType::Class: {
        t.ClassName = String();
        size_t libAt = pos_;
        t.Library = Library(libAt, Int32());
        break;
      }
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        Fail(at, "unknown binary type " + std::to_string(static_cast<int>(binary)));
    }
    return t;
  }

  // Not symmetric: the registry's type comes first. Primitives pass by equality alone, which
  // ReadClassValues() depends on, since it sizes them by the registered type. The looser array
  // matches do not vouch for the elements; ClassCodec::Read() compares the layout of the instances
  // later.
  static bool Compatible(const MemberType& registered, const MemberType& stored) {
    if (registered == stored) return true;
    // Earlier versions of the game declared an array of a game class ("Name[]") as an
    // object array; their saves must keep reading.
    if (registered.Binary == BinaryType::Class && registered.ClassName.ends_with("[]") &&
        stored.Binary == BinaryType::ObjectArray) {
      return true;
    }
    // An object array's element class is not part of its stored type.
    if (registered.Binary == BinaryType::ObjectArray && stored.Binary == BinaryType::ObjectArray) return true;
    // An array of a platform class may be described as the class "Name[]".
    return registered.Binary == BinaryType::ObjectArray && !registered.ClassName.empty() &&
           (stored.Binary == BinaryType::Class || stored.Binary == BinaryType::SystemClass) &&
           stored.ClassName == registered.ClassName + "[]" && stored.Library == registered.Library;
  }

  const ClassLayout& ReadClassInfo(size_t at, bool withLibrary) {
    std::string name = String();
    // A name takes at least its length byte, so the count cannot exceed the bytes left, which also
    // bounds the reservation below.
    int32_t count = Count("member count", 1);
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) names.push_back(String());
    Need(static_cast<size_t>(count));
    std::vector<BinaryType> binaries;
    // The kinds of all members come first as one block and their extra data after it, so two loops
    // are needed. For an Int32 and a string member: two kind bytes, then one primitive type byte.
    for (int32_t i = 0; i < count; ++i) binaries.push_back(static_cast<BinaryType>(Byte()));
    std::vector<MemberType> types;
    for (int32_t i = 0; i < count; ++i) types.push_back(ReadTypeInfo(at, binaries[i]));
    std::string library;
    if (withLibrary) {
      size_t libAt = pos_;
      library = Library(libAt, Int32());
    }
    const ClassLayout* layout = ClassRegistry::Find(name, library);
    if (!layout) {
      Fail(at, "unknown class \"" + name + "\"" + (library.empty() ? "" : " in library \"" + library + "\""));
    }
    // Checked before the loop below, which indexes the registered members by the stream's count.
    if (layout->Members.size() != static_cast<size_t>(count)) {
      Fail(at, "class \"" + name + "\" has " + std::to_string(count) + " members, expected " +
                   std::to_string(layout->Members.size()));
    }
    for (int32_t i = 0; i < count; ++i) {
      const MemberLayout& m = layout->Members[i];
      // Matched by position, because the codecs' ReadMembers() take the values by index; the same
      // members in another order are refused.
      if (m.Name != names[i] || !Compatible(m.Type, types[i])) {
        Fail(at, "member " + std::to_string(i) + " (\"" + names[i] + "\") of class \"" + name +
                     "\" does not match the expected \"" + m.Name + "\"");
      }
    }
    return *layout;
  }

  void ReadClassValues(int32_t index, const ClassLayout& layout) {
    Object object;
    object.kind = Object::Kind::Class;
    object.layout = &layout;
    object.values.reserve(layout.Members.size());
    for (const auto& m : layout.Members) {
      // Primitive members stand in the stream as bare bytes; the others begin with a record byte.
      if (m.Type.Binary == BinaryType::Primitive) {
        object.values.push_back(Primitive(m.Type.Primitive));
      } else {
        size_t at = pos_;
        Item item = ReadItem();
        if (item.nulls > 0) Fail(at, "a run of nulls outside an array");
        object.values.push_back(item.value);
      }
    }
    // The index still holds after nested reads have grown the vector, where a reference taken
    // earlier might not.
    graph_.objects[index] = std::move(object);
  }

  void ReadElements(int32_t index, const MemberType& element, int32_t length) {
    Object array;
    array.kind = Object::Kind::Array;
    array.element = element;
    if (element.Binary == BinaryType::Primitive) {
      // Charged as a whole before the reservation; Primitive() then charges each value again, so
      // 100 elements cost 200.
      Spend(length);
      array.values.reserve(static_cast<size_t>(length));
      for (int32_t i = 0; i < length; ++i) array.values.push_back(Primitive(element.Primitive));
    } else {
      // Elements are at least a byte each, but a run of nulls is not, so the length
      // alone is not trusted for a reservation: the budget bounds the growth.
      while (static_cast<int32_t>(array.values.size()) < length) {
        size_t at = pos_;
        Item item = ReadItem();
        int32_t n = item.nulls > 0 ? item.nulls : 1;
        // Compares with the places left and so avoids adding to n, which may be near the int32
        // limit. Length 10 with 8 filled leaves 2, so a run of 3 fails.
        if (n > length - static_cast<int32_t>(array.values.size())) Fail(at, "null run past the array's end");
        // A run of nulls is charged here, before it is stored, because ReadItem() does not charge
        // it.
        Spend(n);
        array.values.insert(array.values.end(), static_cast<size_t>(n), item.value);
      }
    }
    graph_.objects[index] = std::move(array);
  }

  // A record in a value position: a nested object, a reference, a boxed primitive or nulls.
  Item ReadItem() {
    // Loops because library records may stand before the value.
    for (;;) {
      size_t at = pos_;
      uint8_t type = Byte();
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          ReadLibrary();
          continue;
        case RecordType::ObjectNull:
          Spend(1);
          return {};
        case RecordType::ObjectNullMultiple256: {
          int32_t n = Byte();
          if (n == 0) Fail(at, "empty null run");
          return {Value::Null(), n};
        }
        case RecordType::ObjectNullMultiple: {
          int32_t n = Int32();
          if (n <= 0) Fail(at, "empty null run");
          return {Value::Null(), n};
        }
        case RecordType::MemberReference: {
          Spend(1);
          // The index field carries the stream id until Resolve(), when the ids of all objects are
          // known.
          Value v;
          v.kind = Value::Kind::Unresolved;
          v.index = Int32();
          return {v};
        }
        case RecordType::MemberPrimitiveTyped:
          return {Primitive(ReadPrimitiveType())};
        default:
          if (!IsObjectRecord(type)) Fail(at, Describe(type) + " is not allowed here");
          Spend(1);
          return {Value::Ref(ReadObject(static_cast<RecordType>(type), at))};
      }
    }
  }

  // A reference to id 7, held at index 3, becomes Ref(3). The result may contain cycles; the typed
  // read stops them by its depth limit.
  void Resolve() {
    for (auto& object : graph_.objects) {
      for (auto& v : object.values) {
        if (v.kind != Value::Kind::Unresolved) continue;
        auto it = ids_.find(v.index);
        if (it == ids_.end() || ambiguous_.count(v.index)) {
          Fail(0, "reference to object " + std::to_string(v.index) + ", which the stream does not hold");
        }
        v = Value::Ref(it->second);
      }
    }
  }

  // Not owned: the bytes have to outlive Run(). The finished graph does not point into them, as
  // strings are copied.
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  int64_t budget_;
  int depth_ = 0;
  int32_t rootId_ = 0;
  Graph graph_;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, const ClassLayout*> classMeta_;
  std::unordered_map<int32_t, int32_t> ids_;
  std::unordered_set<int32_t> ambiguous_;
};

}  // namespace

// A fresh reader for each call, so no ids, libraries or budget carry over.
Graph NrbfReader::Read(std::span<const uint8_t> bytes) {
  return StreamReader(bytes).Run();
}

}  // namespace Tarnwick::Nrbf
