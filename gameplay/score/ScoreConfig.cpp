/*
 * Reads the score numbers from a JSON resource into one shared object on the first Instance call.
 * Each failure yields a default-constructed config instead of null, which lets Instance
 * dereference without a check. That result is cached too, so a failed load is not retried until
 * SetInstance(nullptr) clears it.
 */
#include "gameplay/score/ScoreConfig.h"

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

std::shared_ptr<ScoreConfig> ScoreConfig::_instance;

namespace {
std::shared_ptr<ScoreConfig> LoadAsset() {
  constexpr const char* kPath = "Config/ScoreConfig";
  auto config = std::make_shared<ScoreConfig>();
  auto asset = engine::Resources::Load<engine::JsonAsset>(kPath);
  if (!asset) {
    engine::Log::Warning(engine::Str("[ScoreConfig] No asset ", kPath, "; completions score nothing"));
    return config;
  }
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::RegisterRecord<ScoreConfig>([](engine::FieldTable<ScoreConfig>& t) {
      t.Field("LevelBaseScore", &ScoreConfig::LevelBaseScore)
          .Field("StarScore", &ScoreConfig::StarScore)
          .Field("DeathScoreLoss", &ScoreConfig::DeathScoreLoss)
          .Field("HardmodeCompletionScore", &ScoreConfig::HardmodeCompletionScore);
    });
  }
  engine::FieldContext ctx;
  ctx.file = asset->file;
  // A read that fails midway may have set some fields, so a fresh config is returned instead.
  if (!engine::FieldCodec<ScoreConfig>::Read(asset->json, *config, ctx)) {
    engine::Log::Error(engine::Str("[ScoreConfig] ", asset->file, ctx.path, ": ", ctx.error));
    return std::make_shared<ScoreConfig>();
  }
  return config;
}
}  // namespace

ScoreConfig& ScoreConfig::Instance() {
  if (!_instance) _instance = LoadAsset();
  return *_instance;
}

// References obtained from Instance earlier can dangle after this.
void ScoreConfig::SetInstance(std::shared_ptr<ScoreConfig> config) {
  _instance = std::move(config);
}
