// Encoding and decoding one level's saved record (the stream and its Base64 text).
#include <benchmark/benchmark.h>

#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"
#include "gameplay/progress/LevelInfo.h"

namespace {

// Gives both benchmarks the same record, so their times refer to the same data. The stars list is
// replaced before the flags go in, so it holds exactly three whatever Default put there.
LevelInfo Sample() {
  LevelInfo info = LevelInfo::Default(3);
  info._progress = 87.5f;
  info._isUnlocked = true;
  info._stars = Tarnwick::List<bool>();
  for (bool b : {true, false, true}) info._stars.Add(b);
  return info;
}

void BM_EncodeLevelRecord(benchmark::State& state) {
  LevelInfo info = Sample();
  for (auto _ : state) {
    std::string text = Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(info));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_EncodeLevelRecord);

void BM_DecodeLevelRecord(benchmark::State& state) {
  // Built once outside the loop, so only decoding is timed. The text comes straight from Encode,
  // which is why the loop dereferences the decoded optional without testing it.
  std::string text = Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(Sample()));
  for (auto _ : state) {
    auto bytes = Tarnwick::Base64::Decode(text);
    LevelInfo info = Tarnwick::Nrbf::Deserialize<LevelInfo>(*bytes);
    benchmark::DoNotOptimize(info);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeLevelRecord);

}  // namespace

BENCHMARK_MAIN();
