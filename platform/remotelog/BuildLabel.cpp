#include "platform/remotelog/BuildLabel.h"

#include <mutex>

namespace RemoteLogBuild {
namespace {
std::mutex gMutex;
std::string gLabel = "7314";
}  // namespace

// Read from whichever thread logs, so the label is guarded.
std::string Label() {
  std::lock_guard lock(gMutex);
  return gLabel;
}

void SetLabel(const std::string& label) {
  std::lock_guard lock(gMutex);
  gLabel = label;
}

}  // namespace RemoteLogBuild
