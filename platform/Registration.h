#pragma once
// Registers everything the platform-services folder offers to templates and the start-up
// (ads, notifications, the remote log, leaderboards), after the layers below. Calling it
// again does nothing.

namespace Tarnwick {
void RegisterPlatform();
}  // namespace Tarnwick
