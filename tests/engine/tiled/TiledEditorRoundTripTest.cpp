// Our fixtures must mean the same to the real editor as to us: a map Tiled has
// re-exported reads exactly like the hand-written original.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/tiled/TiledMapLoader.h"
#include "support/TestSupport.h"

// POSIX leaves it to the program to declare this; RunEditorExport copies it to build the child's
// environment.
extern char** environ;

namespace {

using namespace engine;
namespace fs = std::filesystem;

const std::string kData = RR_TEST_DATA_DIR;

// Writes the type's name beside each value, so a property that keeps its text but changes type
// still shows up as a difference.
void Dump(std::ostream& out, const TiledProperties& properties) {
  for (const auto& p : properties) {
    out << " [" << p.name << ":" << TiledPropertyTypeName(p.type) << "=";
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // A colour is written channel by channel, each widened to int so that it prints as a
          // number and not as a character.
          if constexpr (std::is_same_v<T, Color32>) {
            out << int{v.r} << "," << int{v.g} << "," << int{v.b} << "," << int{v.a};
          } else {
            out << v;
          }
        },
        p.value);
    out << "]";
  }
}

// Everything the loader keeps, in a stable order (Tiled sorts properties by name).
std::string Summary(const TiledMap& map) {
  std::ostringstream out;
  out << map.width << "x" << map.height << " @" << map.tileWidth << "x" << map.tileHeight << "\n";
  std::vector<const TiledProperties*> all;
  // Sorts a copy, leaving the loaded map as it was read. Tilesets, layers, objects and tiles are
  // not sorted: a change in their order must count as a difference.
  auto sorted = [](const TiledProperties& p) {
    TiledProperties s;
    std::vector<TiledProperty> items(p.begin(), p.end());
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (auto& item : items) s.Add(item);
    return s;
  };
  out << "map";
  Dump(out, sorted(map.properties));
  out << "\n";
  for (const auto& t : map.tilesets) {
    out << "tileset " << t.name << " " << t.firstGid << " " << t.source << " " << t.tileWidth << "x"
        << t.tileHeight << " n" << t.tileCount << " c" << t.columns << " " << t.image << " " << t.imageWidth
        << "x" << t.imageHeight << " m" << t.margin << " s" << t.spacing;
    Dump(out, sorted(t.properties));
    for (const auto& tile : t.tiles) {
      out << "\n  tile " << tile.id << " " << tile.type;
      Dump(out, sorted(tile.properties));
    }
    out << "\n";
  }
  for (const auto& l : map.layers) {
    out << "layer " << static_cast<int>(l.type) << " " << l.id << " " << l.name << " v" << l.visible << " o"
        << l.opacity << " " << l.offsetX << "," << l.offsetY;
    Dump(out, sorted(l.properties));
    out << "\n  ";
    // The raw value holds the flip flags as well as the id, so a flip lost in the export changes
    // the summary.
    for (const auto& tile : l.tiles) out << tile.Raw() << " ";
    for (const auto& o : l.objects) {
      out << "\n  object " << o.id << " '" << o.name << "' " << o.type << " s" << static_cast<int>(o.shape)
          << " " << o.x << "," << o.y << " " << o.width << "x" << o.height << " r" << o.rotation << " v"
          << o.visible << " g" << o.tile.Raw();
      for (const auto& p : o.points) out << " (" << p.x << "," << p.y << ")";
      Dump(out, sorted(o.properties));
    }
    out << "\n";
  }
  return out.str();
}

// A failed load gives an empty summary. Two failed loads would therefore compare equal, but the
// expectation here has already failed the test and printed the loader's error.
std::string LoadSummary(const std::string& path) {
  TiledLoadResult result = TiledMapLoader::Load(path);
  EXPECT_TRUE(result) << result.error;
  return result ? Summary(*result.map) : std::string();
}

// Needs no editor, so it runs on any machine: the exports are stored beside the originals.
TEST(TiledEditorRoundTrip, CommittedReExportsMatchTheHandWrittenMaps) {
  EXPECT_EQ(LoadSummary(kData + "/small.tmj"), LoadSummary(kData + "/small.export.tmj"));
  EXPECT_EQ(LoadSummary(kData + "/base64.tmj"), LoadSummary(kData + "/base64.export.tmj"));
}

// Tries the PATH folders in order and returns the first match, or an empty string when there is
// none or PATH is unset. Empty PATH entries are skipped.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    fs::path candidate = fs::path(dir) / program;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Runs the editor headless; true when it exited 0 within a minute.
bool RunEditorExport(const std::string& editor, const std::string& in, const std::string& out) {
  // These strings own the memory that envp points into. The pointers are taken only after the last
  // entry is added, because a growing vector may move its strings and leave earlier pointers
  // dangling. The same goes for args and argv below.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  // Qt's offscreen platform lets the editor start without a display.
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  // Both arrays must end in a null pointer, as posix_spawn is given no lengths.
  envp.push_back(nullptr);
  std::vector<std::string> args = {editor, "--export-map", "json", in, out};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns an error number directly and does not search PATH, which is why the editor
  // comes in as a full path.
  if (posix_spawn(&pid, editor.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
  // 600 polls of 100 ms make up the minute. With WNOHANG, waitpid returns 0 at once while the
  // child is still running.
  for (int i = 0; i < 600; ++i) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    // An editor killed by a signal has no exit status and counts as a failure.
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  // Collects the killed child, which would otherwise stay behind as a zombie.
  waitpid(pid, nullptr, 0);
  return false;
}

// Catches a newer editor writing something we don't read. Skipped where the editor
// isn't installed.
TEST(TiledEditorRoundTrip, TheInstalledEditorReExportsToTheSameMap) {
  std::string editor = FindOnPath("tiled");
  if (editor.empty()) GTEST_SKIP() << "the Tiled editor is not installed";
  testing_support::TempDir dir;
  // Works on copies so the export never writes among the fixtures. The tileset and images come
  // along because the maps refer to them by relative path.
  for (const char* file : {"small.tmj", "deco.tsj", "ground.png", "deco.png", "base64.tmj"}) {
    fs::copy_file(kData + "/" + file, dir / file);
  }
  for (const char* map : {"small", "base64"}) {
    SCOPED_TRACE(map);
    std::string in = dir / (std::string(map) + ".tmj");
    // The export goes into the same folder as its input, so relative tileset and image paths can
    // stay the same in both summaries.
    std::string out = dir / (std::string(map) + ".out.tmj");
    ASSERT_TRUE(RunEditorExport(editor, in, out));
    EXPECT_EQ(LoadSummary(in), LoadSummary(out));
  }
}

}  // namespace
