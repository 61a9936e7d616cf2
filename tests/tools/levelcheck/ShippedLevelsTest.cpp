// Every shipped level keeps every rule of the level checker; a level that breaks one
// fails here with the checker's own report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "LevelFixture.h"

namespace levels_test {
namespace {

std::vector<std::string> ShippedMaps() {
  std::vector<std::string> maps;
  for (const auto& e : std::filesystem::directory_iterator(std::string(RR_ASSETS_DIR) + "/Levels/Hell"))
    if (e.path().extension() == ".tmj") maps.push_back(e.path().string());
  std::sort(maps.begin(), maps.end());
  return maps;
}

TEST_F(LevelCheckTest, EveryShippedLevelKeepsEveryRule) {
  std::vector<std::string> maps = ShippedMaps();
  ASSERT_FALSE(maps.empty()) << "no level maps in " << RR_ASSETS_DIR << "/Levels/Hell";
  for (const std::string& map : maps) {
    std::vector<std::string> lines;
    for (const levelcheck::Problem& p : checker_.Check(map)) lines.push_back(p.Line());
    EXPECT_TRUE(lines.empty()) << std::filesystem::path(map).filename().string()
                               << " breaks a level rule:" << Join(lines);
  }
}

// The command line: one line per problem, exit 1 when any map has one, 0 when none does.
TEST_F(LevelCheckTest, CommandLineExitsByTheReport) {
  Level bad;
  bad.Remove(2);
  const std::string badMap = dir_ / "bad.tmj";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(badMap, bad.map.dump()));
  auto run = [](const std::string& args, std::string& out) {
    FILE* p = popen((std::string("'") + LEVEL_CHECK_BIN + "' " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string out;
  EXPECT_EQ(run("'" + Data("good.tmj") + "'", out), 0);
  EXPECT_EQ(out, "");
  out.clear();
  EXPECT_EQ(run("'" + Data("good.tmj") + "' '" + badMap + "'", out), 1);
  EXPECT_EQ(out.rfind(badMap + ": pit at columns 12-14", 0), 0u) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  out.clear();
  EXPECT_EQ(run("", out), 2) << "no map is a usage error";
}

}  // namespace
}  // namespace levels_test
