/*
 * Keeps the level records in one map in memory and answers queries and changes on them by level
 * number. Initialize must run first, since until then the map is empty and lookups find nothing.
 * Changes go through LevelInfo's setters, or into the record followed by a Save, so memory and
 * files stay in step. SetProgress also passes a completed level on to CheckUnlockNextLevel, which
 * opens the following one.
 */
#include "gameplay/progress/LevelsController.h"

#include <algorithm>
#include <cmath>

#include "core/RemoteData.h"
#include "engine/Log.h"

std::map<int, LevelInfo> LevelsController::_levels;
bool LevelsController::_unlockForAdvertising = true;

namespace {
// Float equality with a tolerance relative to the values, as progress 100 is reached by
// arithmetic on positions.
bool Approximately(float a, float b) {
  float scale = std::max(std::fabs(a), std::fabs(b));
  // Near 100 the tolerance is about 0.0001, so 99.99995 counts as complete and 99.99 does not. The
  // fixed floor of about 1e-6 serves values near zero.
  return std::fabs(a - b) < std::max(1e-6f * scale, 1.1920929e-7f * 8);
}
}  // namespace

void LevelsController::Initialize() {
  _unlockForAdvertising = RemoteData::GetUnlockLevelsForAdvertising();
  // Removing first keeps a second Initialize from leaving the handler subscribed twice.
  RemoteData::Update.Remove(&LevelsController::GetParamsFromRemote);
  RemoteData::Update.Add(&LevelsController::GetParamsFromRemote);
  _levels.clear();
  for (int n = 1; n <= LevelsCount; ++n) _levels.emplace(n, LevelInfo::Load(n));
}

void LevelsController::GetParamsFromRemote() {
  _unlockForAdvertising = RemoteData::GetUnlockLevelsForAdvertising();
}

LevelInfo* LevelsController::Find(int n) {
  auto it = _levels.find(n);
  if (it != _levels.end()) return &it->second;
  engine::Log::Error(engine::Str("[LevelsController] No level ", n));
  return nullptr;
}

float LevelsController::GetProgress(int n) {
  LevelInfo* l = Find(n);
  return l ? l->Progress() : 0;
}

bool LevelsController::IsUnlocked(int n) {
  LevelInfo* l = Find(n);
  return l && l->IsUnlocked();
}

bool LevelsController::IsVideoUnlocked(int n) {
  LevelInfo* l = Find(n);
  return l && l->IsVideoUnlocked();
}

bool LevelsController::GetCanPlay(int n) {
  // Looks in the map directly instead of through Find, so an unknown number gives false without an
  // error in the log.
  auto it = _levels.find(n);
  return it != _levels.end() && it->second.CanPlay();
}

std::vector<bool> LevelsController::GetStars(int n) {
  LevelInfo* l = Find(n);
  if (!l) return {};
  return l->Stars().Items();
}

int LevelsController::GetRareStarsCount(int n) {
  LevelInfo* l = Find(n);
  if (!l) return 0;
  return static_cast<int>(std::count(l->Stars().begin(), l->Stars().end(), true));
}

int LevelsController::GetTotalStarsCount() {
  int total = 0;
  for (const auto& [n, info] : _levels) {
    total += static_cast<int>(std::count(info.Stars().begin(), info.Stars().end(), true));
  }
  return total;
}

int LevelsController::GetLastUnlockLevel() {
  for (int n = LevelsCount; n >= 2; --n) {
    auto it = _levels.find(n);
    if (it != _levels.end() && it->second.IsUnlocked()) return n;
  }
  return 1;
}

void LevelsController::SetVideoUnlock(int n, bool value) {
  if (LevelInfo* l = Find(n)) l->SetIsVideoUnlocked(value);
}

void LevelsController::SetUnlock(int n, bool value) {
  if (LevelInfo* l = Find(n)) l->SetIsUnlocked(value);
}

void LevelsController::SetStars(int n, const std::vector<bool>& stars) {
  LevelInfo* l = Find(n);
  if (!l) return;
  Tarnwick::List<bool> list;
  for (bool s : stars) list.Add(s);
  l->SetStars(std::move(list));
}

void LevelsController::UpdateStars(int n, const std::vector<bool>& stars) {
  LevelInfo* l = Find(n);
  if (!l) return;
  // Stars are only switched on: stored {true, false, false} with a run's {false, true, false}
  // gives {true, true, false}.
  for (size_t i = 0; i < l->_stars.Count(); ++i) {
    // A run reports every star place; a shorter list leaves the rest as stored.
    if (!l->_stars.Items()[i] && i < stars.size() && stars[i]) l->_stars.Set(i, true);
  }
  LevelInfo::Save(*l);
}

void LevelsController::SetProgress(int n, float progress) {
  LevelInfo* l = Find(n);
  if (!l) return;
  l->SetProgress(progress);
  CheckUnlockNextLevel(n + 1, progress);
}

void LevelsController::UnlockLevel(int n) {
  LevelInfo* l = Find(n);
  if (!l) return;
  // The video flag goes first because SetIsUnlocked raises LevelInfo::Unlocked; its listeners then
  // already find CanPlay true.
  l->SetIsVideoUnlocked(true);
  l->SetIsUnlocked(true);
}

void LevelsController::CheckUnlockNextLevel(int m, float progress) {
  // Finishing level 10 asks for level 11, which leaves here before Find could log it as an error.
  if (!Approximately(progress, 100.0f) || m > static_cast<int>(_levels.size())) return;
  LevelInfo* l = Find(m);
  if (!l) return;
  l->SetIsUnlocked(true);
  // m is the level being opened, so levels 2 to 4 get both flags at once.
  if (m < 5 || !_unlockForAdvertising) l->SetIsVideoUnlocked(true);
}
