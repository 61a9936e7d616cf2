#pragma once
// Which power a pick-up switches.
enum class PowerUpType : int { JetPack = 0, SkateBoard = 1 };
