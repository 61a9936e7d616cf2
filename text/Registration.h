#pragma once
// Registers everything the text folder offers to templates and the start-up: its
// components with their fields, enum names, records, messages and load hooks, after those
// of the layers below. Static libraries drop self-registering objects, so the program
// (and every test) calls this once before it loads a template; calling it again does nothing.

namespace Tarnwick {
void RegisterText();
}  // namespace Tarnwick
