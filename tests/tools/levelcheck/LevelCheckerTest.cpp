// Each rule of the level checker fires on a small level broken in one way, with a
// message that names the object and where it is; the unbroken level passes.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelFixture.h"
#include "engine/Resources.h"

namespace levels_test {
namespace {

struct BadCase {
  const char* name;
  std::function<void(Level&)> breakIt;
  const char* message;  // a line of the report contains this
  size_t problems = 1;  // and the report has this many lines
};

std::ostream& operator<<(std::ostream& out, const BadCase& c) {
  return out << c.name;
}

const BadCase kBadCases[] = {
    // Start, finish and stars.
    {"SecondStart", [](Level& l) { l.Add("PlayerStart", 4, 5.1f); },
     "level.tmj: 2 \"PlayerStart\" objects (object 1 (PlayerStart) at (2.0, 2.9), object 108 (PlayerStart) "
     "at "
     "(4.0, 2.9)); a level needs exactly one"},
    // Without a finish the pits and the track length cannot be checked; only the count is reported.
    {"NoFinish", [](Level& l) { l.Remove(8); }, "level.tmj: no \"Finish\" object; a level needs exactly one"},
    {"FourStars", [](Level& l) { l.Add("GoldStar", 22, 3); }, "4 \"GoldStar\" objects"},
    {"TwoStars", [](Level& l) { l.Remove(4); }, "2 \"GoldStar\" objects"},
    // Kill floors.
    {"PitWithoutKillFloor", [](Level& l) { l.Remove(2); },
     "level.tmj: pit at columns 12-14 (x 12.0 to 15.0) has no kill floor"},
    {"KillFloorAboveTheBottomRow", [](Level& l) { (*l.Object(2))["y"] = 5 * 32; },
     "pit at columns 12-14 (x 12.0 to 15.0) has no kill floor"},
    {"KillFloorTooNarrow", [](Level& l) { (*l.Object(2))["width"] = 2 * 32; },
     "pit at column 14 (x 14.0 to 15.0) has no kill floor"},
    // A tile that drops is no ground: the pit under it needs its kill floor all the same.
    {"FallingTileOverThePit",
     [](Level& l) {
       l.Remove(2);
       for (float x : {12.5f, 13.5f, 14.5f}) l.Add("FallingTile", x, 6.5f);
     },
     "pit at columns 12-14 (x 12.0 to 15.0) has no kill floor"},
    {"GravityReverserWithOpenCeiling", [](Level& l) { l.Add("GravityReverser", 18, 4); },
     "level.tmj: open ceiling at columns 18-25 (x 18.0 to 26.0), past the gravity reverser at x 18.0, has no "
     "kill "
     "ceiling"},
    // Triggers on the Ground layer.
    {"ObjectLayerOnGround",
     [](Level& l) { l.map["layers"][1]["properties"] = {Level::Property("layer", "string", "Ground")}; },
     "object 3 (GoldStar) at (8.0, 4.5): its object layer 'Objects' is on the Ground layer, and its template "
     "carries triggers",
     // every object here carries a trigger
     7},
    {"ObjectOnGround", [](Level& l) { (*l.Object(6))["properties"] = {Level::Property("layer", "int", 8)}; },
     "object 6 (Coin) at (10.0, 2.9): is put on the Ground layer, and its template carries triggers",
     // and the level load refuses a property that is not Component.field
     2},
    // The soundtrack.
    {"NoSoundTrack", [](Level& l) { l.map.erase("properties"); },
     "level.tmj: the map has no \"soundTrack\" property"},
    {"MissingSoundTrack", [](Level& l) { l.map["properties"][0]["value"] = "Music/Levels/Hell/99"; },
     "level.tmj: the soundtrack 'Music/Levels/Hell/99' does not exist"},
    // A clip without a beat list is measured by decoding it: this one is a short sound effect.
    {"FinishPastTheSoundTrack", [](Level& l) { l.map["properties"][0]["value"] = "Sounds/DEATH"; },
     "object 8 (Finish) at (26.0, 2.9): the run takes 2.0 s at 12.0 units/s, but the soundtrack "
     "'Sounds/DEATH' "
     "lasts "},
    // Music events.
    {"EventPastTheSoundTrack",
     [](Level& l) {
       l.events["events"].push_back({{"position", 3175200}});
     },
     "level.tmj: music events: music event 3 (sample 3175200): past the end of the soundtrack (3175200 "
     "samples)"},
    {"EventWithUnknownReceiver",
     [](Level& l) { l.events["events"][1]["actions"][0]["methodName"] = "Explode"; },
     "level.tmj: music events: music event 1 (sample 22050), action 0: no receiver answers \"Explode\""},
    {"EventsNotJson", [](Level& l) { l.rawEvents = "{\"events\": ["; }, "are not valid JSON"},
    // Templates and their fields.
    // A sliding block finds the ground with a ray that stops at the first collider.
    {"SlidingBlockOverAStar", [](Level& l) { l.Add("DangerousObject", 20, 1); },
     "object 5 (GoldStar) at (20.0, 2.9) lies under the sliding block object 108 (DangerousObject) at "
     "(20.0, 7.0)"},
    {"SlidingBlockOverAKillFloor", [](Level& l) { l.Add("DangerousObject", 12.5f, 1); },
     "object 2 \"KillFloor12\" (Killer) at (13.5, 0.5) lies under the sliding block"},
    {"UnknownClass", [](Level& l) { l.Add("Lantern", 5, 4); },
     "level.tmj: object 108 (Lantern) at (5.0, 4.0): no template 'Prefabs/Lantern'"},
    {"NoClass", [](Level& l) { l.Add("", 5, 4); }, "object 108 at (5.0, 4.0): has no class"},
    {"PropertyForAComponentTheTemplateLacks",
     [](Level& l) { (*l.Object(6))["properties"] = {Level::Property("Killer.beatType", "string", "None")}; },
     "object 6 (Coin) at (10.0, 2.9): property 'Killer.beatType' sets a Killer, which template "
     "'Prefabs/Coin' does "
     "not carry"},
    {"UnknownField",
     [](Level& l) { (*l.Object(6))["properties"] = {Level::Property("Coin.worth", "int", 5)}; },
     "object 6 (Coin) at (10.0, 2.9): Prefabs/Coin: /components/0/worth: unknown field 'worth' of Coin"},
    {"FieldOfTheWrongKind",
     [](Level& l) {
       (*l.Object(2))["properties"] = {Level::Property("BoxCollider2D.isTrigger", "string", "yes")};
     },
     "object 2 \"KillFloor12\" (Killer) at (13.5, 0.5): Prefabs/Killer: /components/0/isTrigger: expected "
     "true or "
     "false"},
    {"PropertyNotComponentField",
     [](Level& l) { (*l.Object(7))["properties"] = {Level::Property("speed", "float", 2.0)}; },
     "object 7 (Checkpoint) at (16.0, 2.9): property 'speed' must be Component.field"},
};

class BadLevelTest : public LevelCheckTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadLevelTest, ReportsTheRuleItBreaks) {
  Level level;
  ASSERT_TRUE(level.map.is_object()) << "the good fixture reads";
  GetParam().breakIt(level);
  std::vector<std::string> lines = Check(level);
  bool found = false;
  for (const std::string& l : lines) found |= l.find(GetParam().message) != std::string::npos;
  EXPECT_TRUE(found) << "expected a line with: " << GetParam().message << "\ngot:" << Join(lines);
  EXPECT_EQ(lines.size(), GetParam().problems) << Join(lines);
  for (const std::string& l : lines) EXPECT_EQ(l.rfind(dir_ / "level.tmj: ", 0), 0u) << l;
}

INSTANTIATE_TEST_SUITE_P(Rules, BadLevelTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GoodCase {
  const char* name;
  std::function<void(Level&)> change;
};

std::ostream& operator<<(std::ostream& out, const GoodCase& c) {
  return out << c.name;
}

const GoodCase kGoodCases[] = {
    {"AsShipped", [](Level&) {}},
    {"SlidingBlockOverBareGround", [](Level& l) { l.Add("DangerousObject", 23, 1); }},
    {"WithoutMusicEvents", [](Level& l) { l.events = nullptr; }},
    // The runner never reaches columns behind the start or past the finish.
    {"PitsOutsideTheRun",
     [](Level& l) {
       for (int row : {6, 7})
         for (int c : {0, 1, 28, 29}) l.map["layers"][0]["data"][row * 30 + c] = 0;
     }},
    {"GravityReverserUnderAKillCeiling",
     [](Level& l) {
       l.Add("GravityReverser", 18, 4);
       Json& ceiling = l.Add("Killer", 17, 0);
       ceiling["point"] = false;
       ceiling["width"] = 10 * 32;
       ceiling["height"] = 32;
     }},
    // Values the level load takes: a colour property, and the template's own fields.
    {"FieldOverrides",
     [](Level& l) {
       (*l.Object(2))["properties"] = {Level::Property("Killer.beatType", "string", "ChangeColor"),
                                       Level::Property("BoxCollider2D.isTrigger", "bool", true)};
     }},
};

class GoodLevelTest : public LevelCheckTest, public ::testing::WithParamInterface<GoodCase> {};

TEST_P(GoodLevelTest, HasNoProblems) {
  Level level;
  GetParam().change(level);
  std::vector<std::string> lines = Check(level);
  EXPECT_TRUE(lines.empty()) << Join(lines);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoodLevelTest, ::testing::ValuesIn(kGoodCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelCheckTest, AMapThatDoesNotLoadIsOneProblem) {
  const std::string map = dir_ / "broken.tmj";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(map, "{\"type\": \"map\""));
  std::vector<levelcheck::Problem> problems = checker_.Check(map);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].Line().find(map + ": does not load: "), std::string::npos) << problems[0].Line();
}

// A template nested inside another puts a trigger on the Ground layer: reported once
// for the node, naming the first object that places it and how many more do.
TEST_F(LevelCheckTest, ReportsATriggerOnTheGroundLayerInsideNestedTemplates) {
  // An assets folder of the game's own, plus the fixture templates.
  namespace fs = std::filesystem;
  const fs::path root = dir_ / "assets";
  fs::create_directories(root / "Prefabs");
  for (const fs::directory_entry& e : fs::directory_iterator(RR_ASSETS_DIR))
    if (e.path().filename() != "Prefabs") fs::create_directory_symlink(e.path(), root / e.path().filename());
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(RR_ASSETS_DIR) / "Prefabs"))
    fs::create_symlink(e.path(), root / "Prefabs" / e.path().filename());
  for (const char* name : {"GroundTrap.json", "TrapRow.json"})
    fs::copy_file(Data(std::string("Prefabs/") + name), root / "Prefabs" / name);
  engine::Resources::SetRoot(root.string());

  Level level;
  level.Add("TrapRow", 20, 6);
  level.Add("TrapRow", 22, 6);
  std::vector<std::string> lines = Check(level);
  ASSERT_EQ(lines.size(), 1u) << Join(lines);
  EXPECT_NE(lines[0].find(
                "object 108 (TrapRow) at (20.0, 2.0) (and 1 more): template node 'TrapRow/First/Sensor' is "
                "on the Ground layer and carries a trigger"),
            std::string::npos)
      << lines[0];
}

}  // namespace
}  // namespace levels_test
