/*
 * Reads whole files with retries and replaces files so that a reader finds either the old or the
 * new contents. A write goes to a temporary beside the target, is synced, renamed over the target,
 * and then the folder is synced; that order is what makes it survive a crash. Reads separate a
 * missing file from a failed one, because only failures are worth repeating. Three global hooks
 * let tests inject faults and watch folder syncs.
 */
#include "engine/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine::File {
namespace {
// Returning false stops WriteAllTextAtomic just before the rename.
std::function<bool(const std::string&)> gInterrupt;
// A nonzero result is taken as an errno value and fails that read attempt.
std::function<int(const std::string&)> gReadFault;
std::function<void(const std::string&)> gFolderSynced;

constexpr const char* kTempMark = ".tmp-";
// IsTempOf recognises leftovers by this exact length, so temporaries made with another length
// would no longer be cleaned up.
constexpr size_t kTempRandomChars = 8;
constexpr const char kTempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// write() may accept only part of the data, so the loop advances until nothing is left. On failure
// errno is left for the caller to report.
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

// A bare name such as "save.txt" has no parent, and "." gives the folder calls something they can
// open.
std::string FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path().string() : std::string(".");
}

// Best effort: a folder that can't be opened or synced is not reported to the caller.
void SyncFolder(const std::string& folder) {
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
  if (gFolderSynced) gFolderSynced(folder);
}

// The temporary's name is unguessable, so nothing can be planted there in advance; the
// exclusive, no-follow open refuses anything that is there anyway.
std::string RandomTempSuffix() {
  unsigned char bytes[kTempRandomChars];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    std::random_device rd;
    for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  }
  std::string out;
  // The minus one leaves out the string's terminating zero, so the modulus is 62. A byte of 65
  // gives index 3, the letter D.
  for (unsigned char b : bytes) out += kTempAlphabet[b % (sizeof kTempAlphabet - 1)];
  return out;
}

// For base "a.txt", "a.txt.tmp-AB12cd34" matches, but "a.txt.tmp-backup" does not, since its
// ending has six characters instead of eight.
bool IsTempOf(const std::string& entry, const std::string& base) {
  const std::string prefix = base + kTempMark;
  if (entry.size() != prefix.size() + kTempRandomChars || entry.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (size_t i = prefix.size(); i < entry.size(); ++i)
    if (std::strchr(kTempAlphabet, entry[i]) == nullptr) return false;
  return true;
}

// A crash between writing a temporary and renaming it leaves the temporary behind; one
// would pile up per crash. Only this file's own temporaries are touched.
void RemoveStaleTemps(const std::string& folder, const std::string& base) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  int dfd = ::dirfd(dir);
  while (dirent* e = ::readdir(dir)) {
    if (IsTempOf(e->d_name, base)) ::unlinkat(dfd, e->d_name, 0);
  }
  ::closedir(dir);
}

ReadResult ReadOnce(const std::string& path) {
  ReadResult r;
  if (gReadFault) {
    if (int err = gReadFault(path)) {
      r.status = ReadStatus::Failed;
      r.error = std::strerror(err);
      return r;
    }
  }
  // Non-blocking open so a FIFO without a writer can't hang us; only regular files are read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    int err = errno;
    // Missing is an ordinary answer that Read returns at once; Failed makes it try again.
    r.status = (err == ENOENT || err == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
    r.error = std::strerror(err);
    return r;
  }
  struct stat st {};
  // Opening a directory read-only succeeds, so this check is what turns directories away.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.status = ReadStatus::Failed;
    r.error = "not a regular file";
    ::close(fd);
    return r;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The size is only a hint for the allocation. The loop reads to end of file, so a file that
  // grows meanwhile still fits.
  if (st.st_size > 0) r.text.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.status = ReadStatus::Failed;
      r.error = std::strerror(errno);
      // A partly read file must not pass for a whole one, so what was gathered is dropped.
      r.text.clear();
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    r.text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  r.status = ReadStatus::Ok;
  return r;
}
}  // namespace

// The first read happens whatever attempts is. With attempts = 3, a lasting failure costs three
// reads and two pauses, 100 ms of waiting.
ReadResult Read(const std::string& path, int attempts) {
  ReadResult r = ReadOnce(path);
  for (int i = 1; i < attempts && r.status == ReadStatus::Failed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    r = ReadOnce(path);
  }
  return r;
}

// Missing and unreadable files both give nullopt, while an empty file gives an empty string. Call
// Read to tell the first two apart.
std::optional<std::string> ReadAllText(const std::string& path) {
  ReadResult r = Read(path);
  if (r.status != ReadStatus::Ok) return std::nullopt;
  return std::move(r.text);
}

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path) {
  auto text = ReadAllText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool CreateDirectories(const std::string& path) {
  if (path.empty()) return true;
  fs::path target = fs::path(path).lexically_normal();
  // A trailing slash leaves an empty file name; without this step the same folder would be listed
  // twice.
  if (!target.has_filename() && target.has_parent_path()) target = target.parent_path();  // "a/b/"
  std::error_code ec;
  std::vector<fs::path> missing;
  // Walks up to the nearest existing folder, then creates downwards. For "a/b/c" with only "a"
  // present, missing holds "a/b/c" and "a/b", and the reverse pass makes "a/b" first.
  for (fs::path cur = target; !cur.empty(); cur = cur.parent_path()) {
    if (fs::is_directory(cur, ec)) break;
    missing.push_back(cur);
    // The root is its own parent, so the walk would not end there by itself.
    if (cur == cur.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0777) != 0) {  // the umask decides, as for any folder the user makes
      // Something else may have created the folder since the check above, which is as good as
      // creating it here.
      if (errno == EEXIST && fs::is_directory(*it, ec)) continue;
      return false;
    }
    // The new folder is only an entry of its parent until the parent is synced.
    SyncFolder(FolderOf(*it));
  }
  return true;
}

bool WriteAllTextAtomic(const std::string& path, const std::string& contents) {
  fs::path target(path);
  const std::string folder = FolderOf(target);
  if (target.has_parent_path() && !CreateDirectories(folder)) {
    Log::Error(Str("Can't create folder for ", path));
    return false;
  }
  const std::string base = target.filename().string();
  RemoveStaleTemps(folder, base);

  std::string tmp;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    // The temporary sits in the target's own folder because rename can't cross file systems.
    tmp = (target.parent_path() / (base + kTempMark + RandomTempSuffix())).string();
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name collision is worth another random name; other errors would just repeat.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    Log::Error(Str("Can't write ", path, ": ", std::strerror(errno)));
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the new name pointing
  // at incomplete contents.
  bool ok = WriteFully(fd, contents.data(), contents.size()) && ::fsync(fd) == 0;
  // close() and unlink() may overwrite errno, so it is saved for the message.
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
  SyncFolder(folder);
  return true;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// False means either that nothing was there or that removal failed.
bool Delete(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

// Tries "x.corrupt", then "x.corrupt.1" up to "x.corrupt.999", and returns the name used, so
// earlier copies are kept.
std::optional<std::string> MoveAsideCorrupt(const std::string& path) {
  for (int n = 0; n < 1000; ++n) {
    std::string aside = path + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
    // A hard link never replaces an existing name, where a rename would.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0)
        Log::Error(Str("Can't remove ", path, " after keeping it as ", aside, ": ", std::strerror(errno)));
      return aside;
    }
    int err = errno;
    if (err == EEXIST) continue;
    if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK) {
      // A file system without hard links: check, then rename.
      struct stat st {};
      // lstat also sees a dangling symbolic link, which rename would silently replace.
      if (::lstat(aside.c_str(), &st) == 0) continue;
      if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
      err = errno;
    }
    Log::Error(Str("Can't move aside ", path, ": ", std::strerror(err)));
    return std::nullopt;
  }
  Log::Error(Str("Can't move aside ", path, ": too many earlier copies"));
  return std::nullopt;
}

void SetWriteInterruptForTests(std::function<bool(const std::string&)> hook) {
  gInterrupt = std::move(hook);
}
void SetReadFaultForTests(std::function<int(const std::string&)> hook) {
  gReadFault = std::move(hook);
}
void SetFolderSyncObserverForTests(std::function<void(const std::string&)> hook) {
  gFolderSynced = std::move(hook);
}

}  // namespace engine::File
