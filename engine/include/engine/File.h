#pragma once
// Whole-file reads and atomic writes. A write goes to a temporary file in the same
// folder, is flushed and synced, then renamed over the old file, so a crash never
// leaves a half-written save.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::File {

std::optional<std::string> ReadAllText(const std::string& path);
std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
// Creates missing parent folders. Returns false (and logs) on failure; the old file stays.
bool WriteAllTextAtomic(const std::string& path, const std::string& contents);
bool Exists(const std::string& path);
bool CreateDirectories(const std::string& path);
bool Delete(const std::string& path);
// Moves a file that could not be read aside as "<path>.corrupt" (replacing an older one).
bool MoveAsideCorrupt(const std::string& path);

// Test hook: called after the temporary file is written and before the rename;
// returning false abandons the write there, as a crash at that point would.
void SetWriteInterruptForTests(std::function<bool(const std::string& path)> hook);

}  // namespace engine::File
