#pragma once
// Reads one binary object stream into an object graph.
//
// Stored data is outside input: a save can be damaged or edited. So the reader accepts
// only classes in the ClassRegistry (by class and library name, with the members and
// types registered for them), checks every length and count against the bytes left
// before it allocates, bounds nesting and the number of values, rejects duplicate ids,
// dangling references, unknown or unsupported record kinds and data after the end, and
// never creates anything from a name in the stream. Records may come in any order the
// format allows: references before or after their objects, shared strings, ClassWithId,
// BinaryArray or the single-array records, runs of nulls.
#include <cstdint>
#include <span>

#include "core/Nrbf/DecodeError.h"
#include "core/Nrbf/Graph.h"

namespace Tarnwick::Nrbf {

class NrbfReader {
 public:
  static constexpr int kMaxDepth = 32;

  // Throws DecodeError with a message that says what is wrong and at which byte.
  static Graph Read(std::span<const uint8_t> bytes);
};

}  // namespace Tarnwick::Nrbf
