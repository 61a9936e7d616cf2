// level-check MAP.tmj...: prints one line per problem of each level map ("MAP: problem")
// and exits 1 if any map has one, 0 when every map keeps every rule.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tools/levelcheck/src/LevelChecker.h"

int main(int argc, char** argv) {
  std::string assets = RR_ASSETS_DIR;
  std::vector<std::string> maps;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
      assets = argv[++i];
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "usage: level-check [--assets DIR] MAP.tmj...\n");
      return 2;
    } else {
      maps.push_back(argv[i]);
    }
  }
  if (maps.empty()) {
    std::fprintf(stderr, "usage: level-check [--assets DIR] MAP.tmj...\n");
    return 2;
  }
  // The problems are the output; what the engine logs on the way would only repeat them.
  engine::Log::SetEcho(false);
  levelcheck::LevelChecker::PrepareEngine(assets);
  levelcheck::LevelChecker checker;
  bool clean = true;
  for (const std::string& map : maps)
    for (const levelcheck::Problem& p : checker.Check(map)) {
      std::printf("%s\n", p.Line().c_str());
      clean = false;
    }
  return clean ? 0 : 1;
}
