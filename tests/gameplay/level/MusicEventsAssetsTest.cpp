// The shipped music-event sidecars of the Hell zone: each loads into a level, sends only
// names the event system answers with the value kind they take and whose effect the level's
// camera and background templates carry, sits on its track's beats before the finish, and
// leaves no effect stuck on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/fx/FxComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/tiled/TiledMap.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/effects/BackgroundBeat.h"
#include "gameplay/level/LevelMapBuilder.h"
#include "gameplay/music/Actions.h"
#include "gameplay/music/MusicEvents.h"
#include "support/LevelParts.h"
#include "support/TestSupport.h"

namespace {

constexpr int kLevels = 10;
constexpr double kSamplesPerBeat = 22050;  // 120 bpm at 44.1 kHz

nlohmann::json ReadJson(const std::string& file) {
  std::ifstream in(file);
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}

std::string Asset(const std::string& path) {
  return std::string(RR_ASSETS_DIR) + "/" + path;
}

class MusicEventsAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::InstallLevelParts(); }

  // The level's sidecar on an empty map: what the level loader makes of it.
  engine::GameObject* Load(const nlohmann::json& sidecar) {
    engine::TiledMap map;
    map.tileWidth = map.tileHeight = 32;
    nlohmann::json json;
    std::string error;
    if (!LevelMapBuilder::Build(map, sidecar, json, error)) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    // Only the music side: the run itself needs a whole level around it.
    auto& components = json["components"];
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [](const nlohmann::json& c) { return c["type"] == "LevelManager"; }),
                     components.end());
    auto prefab = engine::Prefab::FromJson(json, "events");
    return prefab ? engine::Instantiate(*prefab, {0, 0, 0}) : nullptr;
  }

  testing_support::HeadlessApp app{""};
};

TEST_F(MusicEventsAssetsTest, EachLevelsEventsLoadAndReachTheirEffectsWithTheRightValueKind) {
  // The effects every level loads with; a receiver whose effect is missing logs an error.
  auto camera = engine::Resources::Load<engine::Prefab>("General/Camera");
  auto background = engine::Resources::Load<engine::Prefab>("Background/PlanetBackground");
  ASSERT_TRUE(camera && background);
  engine::Instantiate(*camera);
  engine::Instantiate(*background);
  app.Step(2);
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const nlohmann::json sidecar = ReadJson(Asset("Levels/Hell/" + std::to_string(level) + ".events.json"));
    ASSERT_TRUE(sidecar.is_object());
    engine::GameObject* root = Load(sidecar);
    ASSERT_TRUE(root);
    const std::vector<Events>& events = root->GetComponent<MusicEvents>()->eventsList;
    ASSERT_FALSE(events.empty());
    ASSERT_EQ(events.size(), sidecar["events"].size());

    testing_support::LogCapture log;
    for (const Events& e : events) {
      for (const Actions& a : e.actions) {
        EXPECT_EQ(a.valueType, Actions::GetValueType(a.methodName)) << a.methodName;
        // The gravity reverser owns the beat lines; a music event would fight it.
        EXPECT_EQ(a.methodName.rfind("BeatLines", 0), std::string::npos) << a.methodName;
        a.LaunchEvent(root);
      }
    }
    EXPECT_EQ(log.Errors(), 0) << "an action nobody answers, or whose effect is missing";
    engine::DestroyImmediate(root);
  }
}

TEST_F(MusicEventsAssetsTest, EventsSitOnBeatsInOrderBeforeTheFinish) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const nlohmann::json sidecar = ReadJson(Asset("Levels/Hell/" + std::to_string(level) + ".events.json"));
    const nlohmann::json beats =
        ReadJson(Asset("Music/Levels/Hell/" + std::to_string(level) + ".beats.json"));
    ASSERT_TRUE(sidecar.is_object());
    ASSERT_TRUE(beats.is_object());
    // The finish line is 8 beats before the end of the track.
    const double finish = (static_cast<double>(beats["beats"].size()) - 8) * kSamplesPerBeat;
    double last = 0;
    for (const nlohmann::json& e : sidecar["events"]) {
      const double position = e["position"].get<double>();
      EXPECT_GT(position, last) << "events are written in ascending order";
      EXPECT_LT(position, finish);
      EXPECT_DOUBLE_EQ(position / kSamplesPerBeat, std::floor(position / kSamplesPerBeat)) << position;
      last = position;
    }
  }
}

TEST_F(MusicEventsAssetsTest, NoGlowIsLeftOnAndNoRestoreLandsInsideABlend) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const nlohmann::json sidecar = ReadJson(Asset("Levels/Hell/" + std::to_string(level) + ".events.json"));
    ASSERT_TRUE(sidecar.is_object());
    bool glowing = false;
    double blendStart = -1;
    for (const nlohmann::json& e : sidecar["events"]) {
      const double seconds = e["position"].get<double>() / 44100.0;
      for (const nlohmann::json& a : e["actions"]) {
        const std::string name = a["methodName"];
        if (name == "PlayShake") glowing = true;
        if (name == "StopShake") glowing = false;
        // A blend keeps writing its colour until it ends, so a colour set before that is lost.
        if ((name == "RestoreBackgroundColor" || name == "ChangeBackgroundColor") && blendStart >= 0) {
          EXPECT_GT(seconds - blendStart, BackgroundBeat::kLerpSeconds + 0.5)
              << name << " at " << seconds << " s";
        }
        if (name == "LerpBackgroundColor") blendStart = seconds;
      }
    }
    EXPECT_FALSE(glowing) << "a PlayShake with no StopShake after it";
  }
}

}  // namespace
