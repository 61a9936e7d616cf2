#include "core/RecordFile.h"

#include <map>

#include "engine/File.h"
#include "engine/Log.h"

namespace Tarnwick {
namespace {
constexpr int kReadAttempts = 3;

// Files that could not be read this session, with whether a refused save was logged yet.
// Records are saved and loaded on the main thread only.
std::map<std::string, bool>& Held() {
  static std::map<std::string, bool> held;
  return held;
}
}  // namespace

bool RecordFile::WriteText(const std::string& path, const std::string& text) {
  auto held = Held().find(path);
  if (held != Held().end()) {
    if (!held->second) {
      engine::Log::Warning(engine::Str("[RecordFile] Not saving ", path,
                                       ": it could not be read this session and is left untouched"));
      held->second = true;
    }
    return false;
  }
  return engine::File::WriteAllTextAtomic(path, text);
}

std::optional<std::vector<uint8_t>> RecordFile::ReadStream(const std::string& path) {
  engine::File::ReadResult read = engine::File::Read(path, kReadAttempts);
  if (read.status == engine::File::ReadStatus::Missing) return std::nullopt;
  if (read.status == engine::File::ReadStatus::Failed) throw ReadError(read.error);
  std::optional<std::vector<uint8_t>> bytes = Base64::Decode(read.text);
  if (!bytes) throw Nrbf::DecodeError("[RecordFile] The file is not valid Base64 text");
  return bytes;
}

void RecordFile::KeepAside(const std::string& path, const std::string& reason) {
  Held().erase(path);
  if (std::optional<std::string> aside = engine::File::MoveAsideCorrupt(path)) {
    engine::Log::Error(engine::Str("[RecordFile] ", path, " does not decode (", reason, "); kept as ", *aside,
                                   ", starting from defaults"));
  } else {
    // Saving the defaults would then replace it: hold it as if it could not be read.
    Held().emplace(path, false);
    engine::Log::Error(engine::Str("[RecordFile] ", path, " does not decode (", reason,
                                   ") and could not be moved aside; left in place, using defaults"));
  }
}

void RecordFile::Hold(const std::string& path, const std::string& reason) {
  Held().emplace(path, false);
  engine::Log::Error(engine::Str("[RecordFile] ", path, " could not be read (", reason,
                                 "); left in place and not saved over this session, using defaults"));
}

void RecordFile::Release(const std::string& path) {
  Held().erase(path);
}

}  // namespace Tarnwick
