/*
 * Holds the availability event that the level nodes listen to.
 */
#include "gameplay/map/LevelMapLinks.h"

engine::Event<CharacterType, bool> LevelMapLinks::AvailabilityChanged(
    "CharactersManager.AvailabilityChanged");
