#pragma once
// Builds a level inside the scene "LoaderLevel", one asset request per step: the level
// template, the background, the level camera and the runner, then starts the run state.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gameplay/level/Zones.h"

class LevelLoader : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "LevelLoader"; }

  static constexpr const char* HellBkgPath = "Background/HellBackground";
  static constexpr const char* PlanetBkgPath = "Background/PlanetBackground";
  static constexpr const char* CameraPath = "General/Camera";
  static constexpr const char* CharacterPath = "General/Character";
  static constexpr const char* NotFoundMessage = "Уровень не найден";

  static engine::Handle<engine::GameObject> _level;
  static engine::Handle<LevelLoader> _instance;

  static void LoadLevel(Zones zone, int levelIndex, std::function<void()> onComplete);
  static engine::Routine LoadAsync(Zones zone, int levelIndex, std::function<void()> onComplete);
  static bool CheckExistLevel(Zones zone, int levelIndex);
  // Authoring aids: the level names of the zone's folder, and the largest number among them.
  static std::vector<std::string> GetLevelNames(Zones zone);
  static int GetLastLevel(Zones zone);

  static std::string LevelPath(Zones zone, int levelIndex);

  void Awake() override;
};
