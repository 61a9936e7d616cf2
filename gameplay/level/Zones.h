#pragma once
#include <string>

enum class Zones : int { Hell = 0 };

// The zone's name, as level template paths use it ("Levels/Hell/3").
std::string ZoneName(Zones zone);
