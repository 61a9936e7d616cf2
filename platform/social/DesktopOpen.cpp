/*
 * Starts xdg-open as a child process and hands its pid to a detached thread, so true says only
 * that the process started, not that the target opened.
 */
#include "platform/social/DesktopOpen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

bool OpenWithDesktopHandler(const std::string& target, std::string& error) {
  std::string program = "xdg-open";
  std::string argument = target;
  // posix_spawnp takes writable char pointers, hence the local copies, which outlive the call.
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    error = std::strerror(err);
    return false;
  }
  // Reaped aside, so the game neither waits for the handler nor leaves a zombie.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}
