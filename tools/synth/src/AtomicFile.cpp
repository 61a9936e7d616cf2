/*
 * Puts bytes on disk in two steps: a complete write to a sibling .tmp file, then a rename onto the
 * target.
 */
#include "tools/synth/src/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace synth {

void AtomicFile::Write(const std::string& path, const std::vector<unsigned char>& bytes) {
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  const std::string temp = path + ".tmp";
  {
    // The inner scope closes the stream before the rename, as Windows refuses to rename an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temp);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing now makes a full disk show up while the old target is still intact.
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      throw std::runtime_error("cannot write " + temp);
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::remove(temp.c_str());
    throw std::runtime_error("cannot replace " + path + ": " + ec.message());
  }
}

}  // namespace synth
