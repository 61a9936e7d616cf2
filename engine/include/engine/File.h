#pragma once
// Whole-file reads and atomic writes. A write goes to a freshly created temporary file
// in the same folder, is flushed and synced, then renamed over the old file, so a crash
// never leaves a half-written save.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::File {

// A save's owner must tell "there is no file" (start afresh) from "the file is there but
// could not be read" (keep it, it may hold everything the player had).
enum class ReadStatus { Ok, Missing, Failed };
struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string text;   // the whole file when Ok
  std::string error;  // why it failed when Failed
};
// Reads the whole file; a failed read is tried again up to `attempts` times in all,
// a short pause apart (a busy or flaky disk often answers the second time).
ReadResult Read(const std::string& path, int attempts = 1);

// Nothing for a missing file and for one that could not be read.
std::optional<std::string> ReadAllText(const std::string& path);
std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
// Creates missing parent folders. Returns false (and logs) on failure; the old file stays.
// Temporaries of this same file that an earlier crash left behind are removed first.
bool WriteAllTextAtomic(const std::string& path, const std::string& contents);
bool Exists(const std::string& path);
// Each folder it creates is synced into its parent, so it survives a power cut.
bool CreateDirectories(const std::string& path);
bool Delete(const std::string& path);
// Moves a file that did not decode aside as "<path>.corrupt", or ".corrupt.1", ".corrupt.2",
// ... when those are taken: an earlier one is never replaced. Gives the new name.
std::optional<std::string> MoveAsideCorrupt(const std::string& path);

// Test hook: called after the temporary file is written and before the rename;
// returning false abandons the write there, as a crash at that point would.
void SetWriteInterruptForTests(std::function<bool(const std::string& path)> hook);
// Test hook: called before each read attempt; a non-zero errno makes that attempt fail
// with it, as a failing disk would.
void SetReadFaultForTests(std::function<int(const std::string& path)> hook);
// Test hook: told each folder that is synced.
void SetFolderSyncObserverForTests(std::function<void(const std::string& folder)> hook);

}  // namespace engine::File
