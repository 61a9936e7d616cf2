#include "gameplay/run/TemporarySaver.h"

#include <algorithm>

#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "gameplay/map/Levels.h"
#include "gameplay/progress/LevelsController.h"

engine::Event<int> TemporarySaver::CoinsChanged{"TemporarySaver.CoinsChanged"};

namespace {
std::unique_ptr<TemporarySaver>& InstanceSlot() {
  static std::unique_ptr<TemporarySaver> instance;
  return instance;
}
}  // namespace

TemporarySaver& TemporarySaver::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) {
    // The asset holds nothing the run relies on, and a missing one is no error: either
    // way the record starts empty.
    (void)engine::Resources::Load<engine::JsonAsset>(kAssetPath);
    slot = std::make_unique<TemporarySaver>();
  }
  return *slot;
}

void TemporarySaver::SetCoins(long long value) {
  CurrentCoins = static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
  CoinsChanged.Raise(CurrentCoins);
}

bool TemporarySaver::HasCheckpoint() const {
  return !(CheckpointPosition.x == 0.0f && CheckpointPosition.y == 0.0f && CheckpointPosition.z == 0.0f);
}

void TemporarySaver::ResetData() {
  UseCheckpoint = false;
  CheckpointPosition = {};
  SetCoins(0);
  LevelIndex = 0;
  Zone = Zones::Hell;
  CollectedStars = {false, false, false};
  ClearScreenshot();
}

void TemporarySaver::ClearScreenshot() {
  Screenshot.reset();
}

void TemporarySaver::InitAttemptsList() {
  // One counter per level node of the map; without a map (a level played on its own)
  // the level list's size stands in, so a run never indexes an empty list.
  size_t count = Levels::Data().size();
  if (count == 0) count = LevelsController::LevelsCount;
  Attempts.assign(count, 1);
}

int* TemporarySaver::Slot(int levelNumber) {
  if (Attempts.empty()) InitAttemptsList();
  if (levelNumber < 1 || static_cast<size_t>(levelNumber) > Attempts.size()) {
    engine::Log::Error(engine::Str("[TemporarySaver] No attempt counter for level ", levelNumber));
    return nullptr;
  }
  return &Attempts[static_cast<size_t>(levelNumber - 1)];
}

int TemporarySaver::GetAttempts(int levelNumber) {
  int* s = Slot(levelNumber);
  return s ? *s : 0;
}

void TemporarySaver::IncreaseAttempt(int levelNumber) {
  if (int* s = Slot(levelNumber)) ++*s;
}

void TemporarySaver::ResetAttempts(int levelNumber) {
  if (int* s = Slot(levelNumber)) *s = 1;
}
