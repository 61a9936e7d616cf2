#pragma once
// Registers the application core's load hooks: the main-thread helper exists before
// the first scene loads.
namespace Tarnwick {
void InstallCoreLoadHooks();
}
