#pragma once
#include <string>
#include <vector>

namespace synth {

// Writes beside the target and renames over it, so a failed run never leaves half a file
// where the game would load it.
class AtomicFile {
 public:
  static void Write(const std::string& path, const std::vector<unsigned char>& bytes);
};

}  // namespace synth
