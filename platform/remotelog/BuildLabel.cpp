#include "platform/remotelog/BuildLabel.h"

#include <mutex>

#include "platform/Version.h"

namespace RemoteLogBuild {
namespace {
std::mutex gMutex;
// The build's own number until a test sets another.
std::string gLabel = Version::BuildNumber;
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
