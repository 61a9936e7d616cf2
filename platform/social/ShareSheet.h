#pragma once
// Where a shared picture goes: the phone's share sheet, on the desktop the picture opened
// with the desktop's own handler for images.
#include <memory>
#include <string>

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  // Hands the file and the text on and returns at once; nothing waits for the player.
  virtual void Share(const std::string& file, const std::string& text) = 0;
};

// Opens the file with xdg-open, started directly (no shell), so the path, whatever it
// holds, is one argument and nothing else. The text has no place there and is logged.
class DesktopShareSheet final : public IShareSheet {
 public:
  void Share(const std::string& file, const std::string& text) override;
};

// Headless runs open nothing: the share is only logged.
class LoggingShareSheet final : public IShareSheet {
 public:
  void Share(const std::string& file, const std::string& text) override;
};
