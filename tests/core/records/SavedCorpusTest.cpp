// The committed seed streams are saves made by this code: they must keep reading, and
// write back unchanged, or players' existing saves would stop loading. A seed named
// "<stem>_object_array" is a save of an earlier version, which wrote arrays of record
// classes as object arrays: it must read, and write back as the seed "<stem>" does.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "TestRecords.h"
#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"
#include "engine/File.h"

namespace records_test {
namespace {

namespace Nrbf = Tarnwick::Nrbf;

const std::filesystem::path& Corpus() {
  static const std::filesystem::path corpus =
      std::filesystem::path(RR_TEST_DATA_DIR).parent_path() / "corpus";
  return corpus;
}

std::vector<uint8_t> SeedBytes(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes = engine::File::ReadAllBytes(path.string()).value();
  if (path.extension() == ".b64") {
    auto decoded = Tarnwick::Base64::Decode(std::string(bytes.begin(), bytes.end()));
    if (!decoded) ADD_FAILURE() << path.filename() << " is not Base64";
    return decoded.value_or(std::vector<uint8_t>{});
  }
  return bytes;
}

// Written back, the stream is `expected` (the seed itself, or today's form of an earlier save).
template <typename T>
void ExpectStable(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& expected,
                  const std::string& name) {
  try {
    EXPECT_EQ(Nrbf::Serialize(Nrbf::Deserialize<T>(bytes)), expected) << name;
  } catch (const Nrbf::DecodeError& e) {
    ADD_FAILURE() << name << ": " << e.what();
  }
}

TEST(SavedCorpus, EverySeedStillReadsAndWritesBackTheSame) {
  const std::string earlier = "_object_array";
  int checked = 0, earlierSaves = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Corpus())) {
    const std::string name = entry.path().filename().string();
    std::string stem = entry.path().stem().string();
    const std::vector<uint8_t> bytes = SeedBytes(entry.path());
    std::vector<uint8_t> expected = bytes;
    if (stem.ends_with(earlier)) {
      stem.resize(stem.size() - earlier.size());
      expected = SeedBytes(Corpus() / (stem + entry.path().extension().string()));
      ++earlierSaves;
    }
    if (stem == "daily_quests")
      ExpectStable<DailyQuestsData>(bytes, expected, name);
    else if (stem == "boosters")
      ExpectStable<List<BoosterData>>(bytes, expected, name);
    else if (stem == "character")
      ExpectStable<CharacterData>(bytes, expected, name);
    else if (stem == "profile")
      ExpectStable<Profile>(bytes, expected, name);
    else if (stem == "int32")
      ExpectStable<int32_t>(bytes, expected, name);
    else if (stem == "datetime_utc")
      ExpectStable<DateTime>(bytes, expected, name);
    else if (stem == "pack")
      ExpectStable<Pack>(bytes, expected, name);
    else if (stem == "bool_list")
      ExpectStable<List<bool>>(bytes, expected, name);
    else if (stem == "remote_data")
      ExpectStable<std::map<std::string, int32_t>>(bytes, expected, name);
    else
      ADD_FAILURE() << "seed of unknown shape: " << name;
    ++checked;
  }
  EXPECT_GE(checked, 20);
  EXPECT_GE(earlierSaves, 2);
}

}  // namespace
}  // namespace records_test
