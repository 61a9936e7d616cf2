#include "core/RecordFile.h"

#include "engine/File.h"
#include "engine/Log.h"

namespace Tarnwick {

bool RecordFile::WriteText(const std::string& path, const std::string& text) {
  return engine::File::WriteAllTextAtomic(path, text);
}

std::optional<std::vector<uint8_t>> RecordFile::ReadStream(const std::string& path) {
  if (!engine::File::Exists(path)) return std::nullopt;
  std::optional<std::string> text = engine::File::ReadAllText(path);
  if (!text) throw Nrbf::DecodeError("[RecordFile] Could not read the file");
  std::optional<std::vector<uint8_t>> bytes = Base64::Decode(*text);
  if (!bytes) throw Nrbf::DecodeError("[RecordFile] The file is not valid Base64 text");
  return bytes;
}

void RecordFile::KeepAside(const std::string& path, const std::string& reason) {
  if (engine::File::MoveAsideCorrupt(path)) {
    engine::Log::Error(engine::Str("[RecordFile] ", path, " does not decode (", reason, "); kept as ", path,
                                   ".corrupt, starting from defaults"));
  } else {
    engine::Log::Error(engine::Str("[RecordFile] ", path, " does not decode (", reason,
                                   ") and could not be moved aside; starting from defaults"));
  }
}

}  // namespace Tarnwick
