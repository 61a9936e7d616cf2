#include "gameplay/map/LevelMapLinks.h"

engine::Event<CharacterType> LevelMapLinks::CurrentChanged("CharactersManager.CurrentChanged");
engine::Event<CharacterType, bool> LevelMapLinks::AvailabilityChanged(
    "CharactersManager.AvailabilityChanged");
