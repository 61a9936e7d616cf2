#pragma once
// Writes an object graph as one binary object stream: the header with root id 1, each
// library before the first record that names it, the root, then every referenced object
// in the order it was first met, and the message end.
//
// Ids come from one counter, as the platform's own writer does it: the root is 1, each
// library and each referenced object takes the next number when first met, and a value
// type written inline takes the next number negated. A class already described in the
// stream is written as ClassWithId. Equal strings are written once and then referred to.
// An array of a game class is a BinaryArray naming the element class and its library;
// other arrays take the single-array records.
#include <cstdint>
#include <vector>

#include "core/Nrbf/Graph.h"

namespace Tarnwick::Nrbf {

class NrbfWriter {
 public:
  // Throws std::logic_error when the graph does not match its layouts (a bug in a codec).
  static std::vector<uint8_t> Write(const Graph& graph);
};

}  // namespace Tarnwick::Nrbf
