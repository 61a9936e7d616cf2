#pragma once
// Switches on every engine module a running game needs: the render system, the 2D
// physics, box collider, audio and effect components for templates, and the tween
// engine on the frame loop. Safe to call more than once.
namespace engine {
void InstallEngineModules();
}
