/*
 * Keeps the list of level nodes and which one is selected, and passes lock, selection and start
 * requests on to them. Init publishes the instance that Data and Node read, so it has to run
 * before the calls that rely on them. Node takes a zero-based position while level numbers start
 * at 1, so level n sits at position n - 1.
 */
#include "gameplay/map/Levels.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/map/LevelMapLinks.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/Tutorial.h"

engine::Handle<Levels> Levels::_instance;
engine::Handle<Level> Levels::_currentSelectLevel;

void RegisterLevels() {
  engine::ComponentRegistry::Register<Levels>("Levels", [](engine::FieldTable<Levels>& t) {
    t.Field("_levels", &Levels::_levels).Field("_hardModeButtonTransform", &Levels::_hardModeButtonTransform);
  });
}

std::vector<Level*> Levels::Data() {
  std::vector<Level*> out;
  // Empty handles stay in the list as null, because callers derive the level number from the
  // position.
  if (Levels* levels = _instance.Get())
    for (auto& l : levels->_levels) out.push_back(l.Get());
  return out;
}

Level* Levels::Node(int position) {
  Levels* levels = _instance.Get();
  if (!levels || position < 0 || position >= static_cast<int>(levels->_levels.size())) return nullptr;
  return levels->_levels[static_cast<size_t>(position)].Get();
}

void Levels::Init() {
  _instance = this;
  // With the tutorial over and level 5 the last unlocked, start is 4, the fifth node; until the
  // tutorial is over it is the first node.
  int start = Tutorial::IsOver() ? LevelsController::GetLastUnlockLevel() - 1 : 0;
  SetSelectLevel(Node(start));
  LevelMapLinks::PlayButtonText(false);
}

void Levels::InitLevels() {
  for (auto& l : _levels)
    if (Level* level = l.Get()) level->Init();
  if (_currentSelectLevel) LevelMapLinks::PlayButtonText(false);
}

void Levels::InitLevel(int levelIndex) {
  if (levelIndex < 1 || levelIndex > static_cast<int>(_levels.size())) return;
  if (Level* level = _levels[static_cast<size_t>(levelIndex - 1)].Get()) level->Init();
}

void Levels::SetSelectLevel(Level* level) {
  if (!level || _currentSelectLevel.Get() == level) return;
  // Recorded before the call, since the node places the character figure through
  // CurrentSelectLevel.
  _currentSelectLevel = level;
  level->SetSelectLevel(true);
  LevelMapLinks::PlayButtonText(true);
}

void Levels::SetAvailableLevel(int levelIndex) {
  if (Level* level = Node(levelIndex - 1)) level->SetAvailableLevel();
  LevelMapLinks::PlayButtonText(true);
}

engine::Sequence Levels::AnimatedUnlockVideoLevel(int levelIndex, bool isVideoLocked) {
  // levelIndex is used as a position here, so it picks the following level: 3 gives position 3,
  // which is level 4.
  Level* level = Node(levelIndex);
  // After the last level there is no next node to animate.
  if (!level) return engine::Tweens::Sequence();
  return level->UnlockAnimatedVideo(isVideoLocked);
}

void Levels::UnlockAllLevels() {
  std::vector<Level*> nodes = Data();
  for (size_t i = 0; i < nodes.size(); ++i) {
    LevelsController::UnlockLevel(static_cast<int>(i) + 1);
    if (nodes[i]) nodes[i]->Init();
  }
  LevelMapLinks::PlayButtonText(false);
}

void Levels::SetUnlockLevelsAfterSubscription(bool isUnlock) {
  if (!_instance) return;
  std::vector<Level*> nodes = Data();
  for (size_t i = 0; i < nodes.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    if (!LevelsController::GetCanPlay(n)) LevelsController::SetVideoUnlock(n, isUnlock);
    if (nodes[i]) nodes[i]->Init();
  }
}

std::vector<engine::Transform*> Levels::GetLevelsTransform() const {
  std::vector<engine::Transform*> out;
  // An empty node keeps its place as null, and the button's entry comes last even when it is
  // missing.
  for (auto& l : _levels) out.push_back(l ? l->transform() : nullptr);
  out.push_back(_hardModeButtonTransform.Get());
  return out;
}

void Levels::StartSelectLevel() {
  if (Level* level = _currentSelectLevel.Get()) level->StartLevel();
}

void Levels::OnDestroy() {
  // If another instance has run Init since, its registration is kept.
  if (_instance.Get() == this) _instance.Reset();
}
