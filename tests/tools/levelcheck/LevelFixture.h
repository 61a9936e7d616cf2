#pragma once
// A small good level (data/good.tmj and its music events) that each test breaks in one
// way, writes to a temporary folder and hands to the level checker.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/File.h"
#include "support/TestSupport.h"
#include "tools/levelcheck/src/LevelChecker.h"

namespace levels_test {

using Json = nlohmann::json;

inline Json ReadJson(const std::string& file) {
  auto text = engine::File::ReadAllText(file);
  return text ? Json::parse(*text, nullptr, false) : Json();
}

inline std::string Data(const std::string& name) {
  return std::string(RR_TEST_DATA_DIR) + "/" + name;
}

// The good fixture's objects: the ground top is row 6 (2 rows of ground), a pit at
// columns 12-14 with a kill floor, start at x 2 and finish at x 26.
struct Level {
  Json map = ReadJson(Data("good.tmj"));
  Json events = ReadJson(Data("good.events.json"));
  std::string rawEvents;  // written instead of events when set

  Json& Objects() { return map["layers"][1]["objects"]; }
  Json* Object(int id) {
    for (Json& o : Objects())
      if (o["id"] == id) return &o;
    return nullptr;
  }
  void Remove(int id) {
    Json kept = Json::array();
    for (Json& o : Objects())
      if (o["id"] != id) kept.push_back(o);
    Objects() = kept;
  }
  // A point object at (x, row) in tiles, Tiled's rows counting down from the top edge.
  Json& Add(const std::string& type, float x, float row, Json properties = nullptr) {
    int id = 100 + static_cast<int>(Objects().size());
    Json o = {{"id", id},   {"name", ""},  {"type", type},  {"x", x * 32},     {"y", row * 32},
              {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true}, {"point", true}};
    if (!properties.is_null()) o["properties"] = properties;
    Objects().push_back(o);
    return Objects().back();
  }
  static Json Property(const std::string& name, const std::string& type, Json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
  }
};

class LevelCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { levelcheck::LevelChecker::PrepareEngine(RR_ASSETS_DIR); }

  // The problem lines of the level, written as "level.tmj" beside its events.
  std::vector<std::string> Check(const Level& level) {
    const std::string map = dir_ / "level.tmj";
    EXPECT_TRUE(engine::File::WriteAllTextAtomic(map, level.map.dump(1)));
    std::string events =
        level.rawEvents.empty() && !level.events.is_null() ? level.events.dump(1) : level.rawEvents;
    if (!events.empty()) {
      EXPECT_TRUE(engine::File::WriteAllTextAtomic(dir_ / "level.events.json", events));
    }
    std::vector<std::string> lines;
    for (const levelcheck::Problem& p : checker_.Check(map)) lines.push_back(p.Line());
    return lines;
  }

  static std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s.empty() ? " (none)" : s;
  }

  testing_support::LogCapture quiet_;
  testing_support::TempDir dir_;
  levelcheck::LevelChecker checker_;
};

}  // namespace levels_test
