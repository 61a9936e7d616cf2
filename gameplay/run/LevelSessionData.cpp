/*
 * Formats a level's session counters as one line of text, spelling the flag True or False.
 */
#include "gameplay/run/LevelSessionData.h"

#include "engine/Log.h"

std::string LevelSessionData::ToString() const {
  return engine::Str("Starts: ", Starts, ", attempts ", Attempts, ", complete ",
                     IsCompleted ? "True" : "False");
}
