#include "gameplay/map/LevelMapLinks.h"

std::function<void(bool)> LevelMapLinks::SetPlayButtonText;
std::function<void(engine::GameObject*, int)> LevelMapLinks::ShowStars;
std::function<void(engine::GameObject*)> LevelMapLinks::HideStars;
std::function<CharacterType()> LevelMapLinks::CurrentCharacter;
std::function<bool(CharacterType)> LevelMapLinks::IsCharacterAvailable;
std::function<engine::GameObject*(CharacterType)> LevelMapLinks::GetCharacter;
std::function<void(CharacterType, engine::GameObject*)> LevelMapLinks::ReleaseCharacter;
std::function<void(engine::GameObject*, bool)> LevelMapLinks::PaintCharacter;
std::function<void(const std::string&)> LevelMapLinks::VideoWatched;
std::function<void(const std::string&)> LevelMapLinks::CharacterSelected;
std::function<void(int)> LevelMapLinks::OpenGamePage;
std::function<bool()> LevelMapLinks::TutorialIsOver;
engine::Event<CharacterType> LevelMapLinks::CurrentChanged("CharactersManager.CurrentChanged");
engine::Event<CharacterType, bool> LevelMapLinks::AvailabilityChanged(
    "CharactersManager.AvailabilityChanged");
