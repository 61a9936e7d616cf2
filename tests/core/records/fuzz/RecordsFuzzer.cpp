// Feeds arbitrary bytes to the record decoder, as raw streams and as Base64 text, for
// the record shapes the game stores. Whatever decodes must write back to a stream that
// decodes to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "TestRecords.h"
#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"

namespace {

using namespace records_test;
namespace Nrbf = Tarnwick::Nrbf;

template <typename T>
void Try(std::span<const uint8_t> bytes) {
  try {
    T value = Nrbf::Deserialize<T>(bytes);
    std::vector<uint8_t> once = Nrbf::Serialize(value);
    std::vector<uint8_t> twice = Nrbf::Serialize(Nrbf::Deserialize<T>(once));
    if (once != twice) std::abort();
  } catch (const Nrbf::DecodeError&) {
  }
}

void TryAll(std::span<const uint8_t> bytes) {
  Try<DailyQuestsData>(bytes);
  Try<List<BoosterData>>(bytes);
  Try<List<std::optional<QuestData>>>(bytes);
  Try<CharacterData>(bytes);
  Try<Profile>(bytes);
  Try<int32_t>(bytes);
  Try<DateTime>(bytes);
  Try<Pack>(bytes);
  Try<List<bool>>(bytes);
  Try<std::map<std::string, int32_t>>(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  TryAll(bytes);
  auto decoded = Tarnwick::Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (decoded) {
    if (Tarnwick::Base64::Encode(*decoded).size() > size) std::abort();
    TryAll(*decoded);
  }
  return 0;
}
