// The committed seed streams are saves made by this code: they must keep reading, and
// write back unchanged, or players' existing saves would stop loading.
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

template <typename T>
void ExpectStable(const std::vector<uint8_t>& bytes, const std::string& name) {
  try {
    EXPECT_EQ(Nrbf::Serialize(Nrbf::Deserialize<T>(bytes)), bytes) << name;
  } catch (const Nrbf::DecodeError& e) {
    ADD_FAILURE() << name << ": " << e.what();
  }
}

TEST(SavedCorpus, EverySeedStillReadsAndWritesBackTheSame) {
  const std::filesystem::path corpus = std::filesystem::path(RR_TEST_DATA_DIR).parent_path() / "corpus";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    const std::string stem = entry.path().stem().string();
    std::vector<uint8_t> bytes = engine::File::ReadAllBytes(entry.path().string()).value();
    if (entry.path().extension() == ".b64") {
      auto decoded = Tarnwick::Base64::Decode(std::string(bytes.begin(), bytes.end()));
      ASSERT_TRUE(decoded.has_value()) << name;
      bytes = *decoded;
    }
    if (stem == "daily_quests")
      ExpectStable<DailyQuestsData>(bytes, name);
    else if (stem == "character")
      ExpectStable<CharacterData>(bytes, name);
    else if (stem == "profile")
      ExpectStable<Profile>(bytes, name);
    else if (stem == "int32")
      ExpectStable<int32_t>(bytes, name);
    else if (stem == "datetime_utc")
      ExpectStable<DateTime>(bytes, name);
    else if (stem == "pack")
      ExpectStable<Pack>(bytes, name);
    else if (stem == "bool_list")
      ExpectStable<List<bool>>(bytes, name);
    else if (stem == "remote_data")
      ExpectStable<std::map<std::string, int32_t>>(bytes, name);
    else
      ADD_FAILURE() << "seed of unknown shape: " << name;
    ++checked;
  }
  EXPECT_GE(checked, 16);
}

}  // namespace
}  // namespace records_test
