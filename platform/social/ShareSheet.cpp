#include "platform/social/ShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/Log.h"

extern char** environ;

bool OpenWithDesktop(const std::string& target) {
  std::string program = "xdg-open";
  std::string arg = target;
  std::vector<char*> argv{program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    engine::Log::Warning(engine::Str("[Desktop] Can't open ", target, ": ", std::strerror(err)));
    return false;
  }
  // Reaped aside, so the game neither waits for the opener nor leaves a zombie.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

void DesktopShareSheet::Share(const std::string& file, const std::string& text) {
  engine::Log::Info(engine::Str("[SocialManager] Sharing ", file, " with: ", text));
  OpenWithDesktop(file);
}

void LoggingShareSheet::Share(const std::string& file, const std::string& text) {
  engine::Log::Info(engine::Str("[SocialManager] Shared ", file, " with: ", text));
}
