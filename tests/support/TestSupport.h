#pragma once
// Shared helpers for the test programs.
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// A fresh folder under the system temp dir, removed when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Records every log message while alive; keeps stderr quiet unless asked.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  struct Entry {
    engine::LogType type;
    std::string message;
  };
  std::vector<Entry> entries() const;
  // Messages of this type (or of every type) containing text.
  int Count(const std::string& text, int type = -1) const;
  bool Has(const std::string& text) const { return Count(text) > 0; }
  int Errors() const;

 private:
  int id_;
  struct State;
  State* state_;
};

// A headless application with its own data folder, shut down when the object goes away.
class HeadlessApp {
 public:
  explicit HeadlessApp(const std::string& firstScene = "");
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;
  // Runs frames of the loop; false once the application has quit.
  bool Step(int frames = 1);
  const std::string& dataDir() const { return dir_.path(); }

 private:
  TempDir dir_;
};

}  // namespace testing_support
