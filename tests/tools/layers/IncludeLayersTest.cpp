// Every quoted #include of the tree against the table of allowed folder-to-folder edges in
// docs/ARCHITECTURE.md: a new upward include fails here with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Folder -> the folders it may include besides itself.
using LayerTable = std::map<std::string, std::set<std::string>>;

// Reads the ```layers block: "folder: lower folders ...", one row per folder. Every folder
// named on the right must have its own row, so a typo cannot open an edge.
bool ParseLayerTable(const std::string& text, LayerTable& table, std::string& error) {
  // On failure the table keeps the rows read so far, so a caller may use it only after a true
  // return.
  table.clear();
  std::istringstream in(text);
  std::string line;
  bool inBlock = false, found = false;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!inBlock) {
      // Matches at column 0 only, so an indented fence opens nothing. found stays true after the
      // block closes, while inBlock still being true after the loop means the text ended before
      // the closing fence.
      if (line.rfind("```layers", 0) == 0) inBlock = found = true;
      continue;
    }
    if (line.rfind("```", 0) == 0) {
      inBlock = false;
      break;
    }
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    auto colon = line.find(':');
    // Without a colon, substr(0, npos) takes the whole line, so the head can be read before the
    // check below rejects the row.
    std::istringstream head(line.substr(0, colon));
    std::string folder;
    head >> folder;
    if (colon == std::string::npos || folder.empty()) {
      error = "line " + std::to_string(lineNo) + ": expected \"folder: folders...\"";
      return false;
    }
    // A second row would otherwise merge into the first through table[folder] and quietly widen
    // what the folder may include.
    if (table.count(folder)) {
      error = "line " + std::to_string(lineNo) + ": \"" + folder + "\" has two rows";
      return false;
    }
    std::istringstream rest(line.substr(colon + 1));
    // Indexing creates the row even when nothing follows the colon, so "engine:" becomes a folder
    // with an empty set, not an absent one.
    auto& allowed = table[folder];
    for (std::string to; rest >> to;) allowed.insert(to);
  }
  if (!found) {
    error = "no ```layers block";
    return false;
  }
  if (inBlock) {
    error = "the ```layers block is not closed";
    return false;
  }
  // Waits until all rows are in, so a row may name a folder whose own row comes further down.
  for (const auto& [folder, allowed] : table)
    for (const auto& to : allowed)
      if (!table.count(to)) {
        error = "\"" + folder + "\" allows \"" + to + "\", which has no row";
        return false;
      }
  return true;
}

// One include that crosses a forbidden edge. The target folder is kept apart from the include text
// because the text need not begin with it: "../gameplay/run/Runner.h" lands in gameplay.
struct Violation {
  std::string file;  // relative to the root
  int line;
  std::string include;
  std::string from, to;
  std::string Message() const {
    return file + ":" + std::to_string(line) + ": " + from + " may not include \"" + include + "\" (" + to +
           ")";
  }
};

// "gameplay/run/Runner.h" gives "gameplay", and a bare "Runner.h" gives itself. An empty path has
// no first component to dereference, hence the guard.
std::string TopFolder(const fs::path& relative) {
  return relative.empty() ? std::string() : relative.begin()->string();
}

// The folder an include lands in: beside the including file first, then below the
// including folder's own root (tests/support as "support/..."), then a top folder by its
// first component. Anything else (a generated file) counts as the including folder's.
std::string IncludedFolder(const fs::path& root, const fs::path& file, const std::string& from,
                           const std::string& include, const LayerTable& table) {
  std::error_code ec;
  // Folding the ".." matters: core/../gameplay/run/Runner.h must become gameplay/run/Runner.h, or
  // its first component would read as core and hide the crossing.
  fs::path beside = (file.parent_path() / include).lexically_normal();
  // The error_code overload turns a failed lookup into "not there" instead of an exception, and
  // the search moves on.
  if (fs::exists(beside, ec)) return TopFolder(beside.lexically_relative(root));
  // Must precede the table lookup, so that a subfolder of from wins over a top folder of the same
  // name, such as tests/core over core.
  if (fs::exists(root / from / include, ec)) return from;
  std::string first = TopFolder(fs::path(include));
  // Goes by name alone, without looking for the file: "engine/Object.h" counts as engine although
  // the header lies in engine/include/engine.
  if (table.count(first)) return first;
  return from;
}

// Scans the folders that have a row, in the map's alphabetical order; a folder without a row is
// not visited.
std::vector<Violation> CheckTree(const fs::path& root, const LayerTable& table) {
  // The anchor lets spaces stand around the # but rejects a line that starts with //.
  // Angle-bracket includes do not match, and group 1 is the path between the quotes.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  static const std::set<std::string> kSourceExtensions = {".h", ".hpp", ".cpp", ".cc", ".inc"};
  std::vector<Violation> out;
  for (const auto& [from, allowed] : table) {
    // A row may name a folder the tree lacks, which would make the directory iterator throw.
    if (!fs::is_directory(root / from)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / from))
      if (entry.is_regular_file() && kSourceExtensions.count(entry.path().extension().string()))
        files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the report stable enough to compare
    // with a literal text.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string text;
      int line = 0;
      while (std::getline(in, text)) {
        ++line;
        std::smatch m;
        if (!std::regex_search(text, m, kInclude)) continue;
        std::string to = IncludedFolder(root, file, from, m[1], table);
        // Edges are not transitive: gameplay reaches engine because its row lists engine, not
        // because core does. A folder's own includes pass without being listed.
        if (to != from && !allowed.count(to))
          out.push_back({file.lexically_relative(root).string(), line, m[1], from, to});
      }
    }
  }
  return out;
}

std::string Messages(const std::vector<Violation>& violations) {
  std::string all;
  for (const auto& v : violations) all += v.Message() + "\n";
  return all;
}

// A file that cannot be opened reads as empty text, which ParseLayerTable then rejects for having
// no layers block.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(IncludeLayersTest, EveryIncludeOfTheTreeKeepsToTheLayerTable) {
  const fs::path root = RR_SOURCE_DIR;
  LayerTable table;
  std::string error;
  ASSERT_TRUE(ParseLayerTable(ReadFile(root / "docs/ARCHITECTURE.md"), table, error)) << error;
  // CheckTree skips folders without a row, so these names are demanded here; otherwise deleting a
  // row could drop a folder from the check unnoticed.
  for (const char* folder : {"engine", "services", "core", "text", "ui", "platform", "meta", "gameplay",
                             "screens", "harness", "app", "tools", "bench", "tests"})
    EXPECT_TRUE(table.count(folder)) << folder << " has no row";
  // Indexing would add a missing engine row as an empty one and pass, so the loop above has to run
  // first to report it.
  EXPECT_TRUE(table["engine"].empty()) << "the engine knows nothing of the game";
  std::vector<Violation> violations = CheckTree(root, table);
  EXPECT_TRUE(violations.empty()) << Messages(violations);
}

// A tree of a few files: what crosses upward is reported with its file and line, what
// stays in its folder or goes down is not.
class IncludeCheckerTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  LayerTable table = {{"engine", {}},
                      {"core", {"engine"}},
                      {"gameplay", {"engine", "core"}},
                      {"tests", {"engine", "core", "gameplay"}}};

  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before CheckTree opens it.
  void Write(const std::string& relative, const std::string& text) {
    fs::path p = fs::path(dir.path()) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
};

TEST_F(IncludeCheckerTest, ReportsEachUpwardIncludeWithFileAndLine) {
  Write("engine/include/engine/Object.h", "#pragma once\n");
  Write("gameplay/run/Runner.h", "#pragma once\n");
  Write("gameplay/run/Runner.cpp",
        "#include \"gameplay/run/Runner.h\"\n"
        "#include \"Runner.h\"\n"         // beside it
        "#include \"core/Settings.h\"\n"  // down
        "#include <vector>\n");
  Write("core/Settings.h", "#pragma once\n#include \"engine/Object.h\"\n");
  Write("core/Settings.cpp",
        "#include \"core/Settings.h\"\n"
        "// #include \"gameplay/run/Runner.h\" is only a comment\n"
        "  #  include \"gameplay/run/Runner.h\"\n"
        "#include \"../gameplay/run/Runner.h\"\n");
  // Table.inc exists nowhere and matches no row, so it falls back to engine and passes; only the
  // second line is reported.
  Write("engine/src/Generated.cpp", "#include \"Table.inc\"\n#include \"core/Settings.h\"\n");
  Write("tests/support/Fixture.h", "#pragma once\n");
  // support/Fixture.h is found below tests, the root of the including folder, although support has
  // no row.
  Write("tests/core/SettingsTest.cpp",
        "#include \"support/Fixture.h\"\n#include \"gameplay/run/Runner.h\"\n");

  std::vector<Violation> violations = CheckTree(dir.path(), table);
  // The exact text also fixes the order: core before engine, then by line within a file.
  EXPECT_EQ(Messages(violations),
            "core/Settings.cpp:3: core may not include \"gameplay/run/Runner.h\" (gameplay)\n"
            "core/Settings.cpp:4: core may not include \"../gameplay/run/Runner.h\" (gameplay)\n"
            "engine/src/Generated.cpp:2: engine may not include \"core/Settings.h\" (core)\n");
}

// Rows in the text block before and after the closing fence must stay out, while the blank line
// and uneven spacing inside are accepted.
TEST(LayerTableTest, ReadsTheRowsOfTheLayersBlockOnly) {
  LayerTable table;
  std::string error;
  ASSERT_TRUE(
      ParseLayerTable("# Layers\n```text\nui: gameplay\n```\n"
                      "```layers\nengine:\n\ncore: engine\ngameplay:  engine core \n```\nafter: core\n",
                      table, error))
      << error;
  EXPECT_EQ(table, (LayerTable{{"engine", {}}, {"core", {"engine"}}, {"gameplay", {"engine", "core"}}}));
}

TEST(LayerTableTest, RejectsATableThatCouldHideAnEdge) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{"no table here\n", "no ```layers block"},
           Case{"```layers\nengine:\ncore engine\n```\n", "line 3: expected \"folder: folders...\""},
           Case{"```layers\nengine:\ncore: engine\ncore: engine gameplay\n```\n",
                "line 4: \"core\" has two rows"},
           Case{"```layers\nengine:\ncore: engin\n```\n", "\"core\" allows \"engin\", which has no row"},
           Case{"```layers\nengine:\ncore: engine\n", "the ```layers block is not closed"},
       }) {
    LayerTable table;
    std::string error;
    EXPECT_FALSE(ParseLayerTable(c.text, table, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
