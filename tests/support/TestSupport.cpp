/*
 * Implements the scoped helpers that tests build on the stack: a temporary folder, a log recorder
 * and a headless application. Each takes its resource in the constructor and gives it back in the
 * destructor, so the order of declaration in a test decides the order of teardown.
 */
#include "support/TestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/Application.h"

namespace testing_support {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "rr-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer.
  char* made = ::mkdtemp(tmpl.data());
  path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form does not throw on a failed removal; an exception leaving a destructor
  // would end the program.
  std::filesystem::remove_all(path_, ec);
}

// The mutex guards entries, since messages may arrive on other threads while a test reads.
struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<Entry> entries;
};

LogCapture::LogCapture(bool echo) : state_(new State) {
  engine::Log::SetEcho(echo);
  State* s = state_;
  id_ = engine::Log::AddThreadedCallback([s](const std::string& m, const std::string&, engine::LogType t) {
    std::lock_guard lock(s->mutex);
    s->entries.push_back({t, m});
  });
}

LogCapture::~LogCapture() {
  // The callback holds a bare pointer to the state, so it is removed before the delete.
  engine::Log::RemoveThreadedCallback(id_);
  engine::Log::SetEcho(true);
  delete state_;
}

std::vector<LogCapture::Entry> LogCapture::entries() const {
  std::lock_guard lock(state_->mutex);
  return state_->entries;
}

int LogCapture::Count(const std::string& text, int type) const {
  int n = 0;
  // A negative type matches every type. entries() returns a copy, so the lock is not held during
  // the search.
  for (auto& e : entries())
    if ((type < 0 || static_cast<int>(e.type) == type) && e.message.find(text) != std::string::npos) ++n;
  return n;
}

int LogCapture::Errors() const {
  int n = 0;
  for (auto& e : entries())
    if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) ++n;
  return n;
}

HeadlessApp::HeadlessApp(const std::string& firstScene) {
  engine::AppConfig config;
  config.headless = true;
  config.dataDir = dir_.path();
  config.firstScene = firstScene;
  const char* assets = std::getenv("RR_ASSETS_DIR");
  config.assetsDir = assets ? assets : "assets";
  engine::Application::Init(config);
}

HeadlessApp::~HeadlessApp() {
  // The folder is a member, so it is deleted only after this shutdown has finished.
  engine::Application::Shutdown();
}

bool HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i)
    if (!engine::Application::Step()) return false;
  return true;
}

}  // namespace testing_support
