/*
 * Gives a zone's path name, or its number as text when none is listed.
 */
#include "gameplay/level/Zones.h"

std::string ZoneName(Zones zone) {
  switch (zone) {
    case Zones::Hell:
      return "Hell";
  }
  return std::to_string(static_cast<int>(zone));
}
