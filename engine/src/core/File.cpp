#include "engine/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine::File {
namespace {
std::function<bool(const std::string&)> gInterrupt;

bool WriteFully(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

std::optional<std::string> ReadAllText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path) {
  auto text = ReadAllText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return !ec || fs::is_directory(path);
}

bool WriteAllTextAtomic(const std::string& path, const std::string& contents) {
  fs::path target(path);
  if (target.has_parent_path() && !CreateDirectories(target.parent_path().string())) {
    Log::Error(Str("Can't create folder for ", path));
    return false;
  }
  std::string tmp = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(Str("Can't write ", path, ": ", std::strerror(errno)));
    return false;
  }
  bool ok = WriteFully(fd, contents.data(), contents.size()) && ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Error(Str("Can't write ", path, ": ", std::strerror(err)));
    return false;
  }
  if (gInterrupt && !gInterrupt(path)) return false;  // simulated crash: temp file left behind
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    err = errno;
    ::unlink(tmp.c_str());
    Log::Error(Str("Can't replace ", path, ": ", std::strerror(err)));
    return false;
  }
  // Sync the folder so the rename itself survives a power cut.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Delete(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool MoveAsideCorrupt(const std::string& path) {
  std::error_code ec;
  fs::rename(path, path + ".corrupt", ec);
  if (ec) {
    Log::Error(Str("Can't move aside ", path, ": ", ec.message()));
    return false;
  }
  return true;
}

void SetWriteInterruptForTests(std::function<bool(const std::string&)> hook) { gInterrupt = std::move(hook); }

}  // namespace engine::File
