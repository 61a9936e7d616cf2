/*
 * Loads the level configuration at the first Instance call and keeps it in one shared slot, which
 * SetInstance can replace. A missing asset or a failed read still fills the slot, with an empty
 * table, so the load is not tried again at the next call. The getters then answer 0 or Easy with a
 * warning.
 */
#include "gameplay/progress/LevelsData.h"

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace {
std::shared_ptr<LevelsData>& Slot() {
  static std::shared_ptr<LevelsData> instance;
  return instance;
}

void RegisterFields() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::EnumRegistry::Register<Complexity>(
      {{"Easy", Complexity::Easy}, {"Medium", Complexity::Medium}, {"Hard", Complexity::Hard}});
  engine::RegisterRecord<LevelData>([](engine::FieldTable<LevelData>& t) {
    t.Field("Cost", &LevelData::Cost).Field("Complexity", &LevelData::Complexity);
  });
  engine::RegisterRecord<LevelsData>(
      [](engine::FieldTable<LevelsData>& t) { t.Field("Data", &LevelsData::Data); });
}

std::shared_ptr<LevelsData> LoadAsset() {
  constexpr const char* kPath = "General/LevelsData";
  auto data = std::make_shared<LevelsData>();
  auto asset = engine::Resources::Load<engine::JsonAsset>(kPath);
  if (!asset) {
    engine::Log::Warning(engine::Str("[LevelData] No asset ", kPath, "; every level costs 0"));
    return data;
  }
  RegisterFields();
  engine::FieldContext ctx;
  ctx.file = asset->file;
  if (!engine::FieldCodec<LevelsData>::Read(asset->json, *data, ctx)) {
    engine::Log::Error(engine::Str("[LevelData] ", asset->file, ctx.path, ": ", ctx.error));
    // A failed read may already have filled some rows, so a new empty table is returned instead of
    // the partly read one.
    return std::make_shared<LevelsData>();
  }
  return data;
}
}  // namespace

LevelsData& LevelsData::Instance() {
  auto& slot = Slot();
  if (!slot) slot = LoadAsset();
  return *slot;
}

void LevelsData::SetInstance(std::shared_ptr<LevelsData> data) {
  // Passing null makes the next Instance call load the asset again. A reference from an earlier
  // Instance call stays valid only while something still owns the old table.
  Slot() = std::move(data);
}

int LevelsData::GetLevelCost(int Level) const {
  // The check comes before the cast to size_t: level 1 reads row 0, while 0 or a negative number
  // is refused.
  if (Level < 1 || Level > static_cast<int>(Data.size())) {
    engine::Log::Warning("[LevelData]: Invalid level index");
    return 0;
  }
  return Data[static_cast<size_t>(Level - 1)].Cost;
}

Complexity LevelsData::GetLevelComplexity(int level) const {
  if (level < 1 || level > static_cast<int>(Data.size())) {
    engine::Log::Warning("[LevelData]: Invalid level index");
    return Complexity::Easy;
  }
  return Data[static_cast<size_t>(level - 1)].Complexity;
}
