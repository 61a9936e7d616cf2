/*
 * Shows one map node's state and moves a single character figure between nodes. A click goes to
 * Levels, which calls SetSelectLevel on the chosen node; that raises Selected, and each node
 * answers by switching its highlight and calling ChangeSelectCharacter, where those that don't
 * shine drop out. The figure and its type are static, so whichever node shines works on the same
 * one. Placing goes through the node Levels holds as selected, so Levels must record it before
 * calling in.
 */
#include "gameplay/map/Level.h"

#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/map/LevelMapLinks.h"
#include "gameplay/map/Levels.h"
#include "gameplay/progress/LevelsController.h"
#include "services/analytics/AnalyticsEvents.h"

engine::Event<int> Level::Selected("Level.Selected");
engine::Handle<engine::GameObject> Level::_selectCharacter;
CharacterType Level::_selectCharacterType = CharacterType::MusicBoy;

namespace {
void SetObjectActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* g = object.Get()) g->SetActive(active);
}
}  // namespace

void RegisterLevel() {
  engine::ComponentRegistry::Register<Level>("Level", [](engine::FieldTable<Level>& t) {
    t.Field("_levelIndexText", &Level::_levelIndexText)
        .Field("_levelIndex", &Level::_levelIndex)
        .Field("_goldenStarsViewController", &Level::_goldenStarsViewController)
        .Field("_lockSprite", &Level::_lockSprite)
        .Field("_selectContainer", &Level::_selectContainer)
        .Field("_shine", &Level::_shine);
  });
}

void Level::Awake() {
  _button = GetComponent<Tarnwick::UI::Button>();
  // The handlers hold a handle instead of this and look it up on each call, so an event arriving
  // after the node has gone does nothing.
  engine::Handle<Level> self(this);
  if (auto* button = _button.Get())
    _clickSubscription = button->Click.Add([self] {
      if (Level* l = self.Get()) Levels::SetSelectLevel(l);
    });
  _selectedSubscription = Selected.Add([self](int n) {
    Level* l = self.Get();
    if (!l) return;
    if (engine::GameObject* shine = l->_shine.Get()) shine->SetActive(n == l->_levelIndex);
    l->ChangeSelectCharacter(LevelMapLinks::Current());
  });
  _currentSubscription = CharactersManager::CurrentChanged.Add([self](CharacterType type) {
    if (Level* l = self.Get()) l->ChangeSelectCharacter(type);
  });
  // The handler is static and would otherwise be added once per node; removing it first keeps one
  // subscription however many nodes wake.
  LevelMapLinks::AvailabilityChanged.Remove(&Level::OnCharacterAvailabilityChanged);
  LevelMapLinks::AvailabilityChanged.Add(&Level::OnCharacterAvailabilityChanged);
}

// The static availability handler stays subscribed, since it belongs to no single node and touches
// just the shared figure.
void Level::OnDestroy() {
  Selected.Remove(_selectedSubscription);
  CharactersManager::CurrentChanged.Remove(_currentSubscription);
  if (auto* button = _button.Get()) button->Click.Remove(_clickSubscription);
}

bool Level::IsShining() const {
  engine::GameObject* shine = _shine.Get();
  return shine && shine->activeSelf();
}

void Level::ShowStars(int count) {
  if (LevelMapLinks::Hooks().ShowStars && _goldenStarsViewController)
    LevelMapLinks::Hooks().ShowStars(_goldenStarsViewController.Get(), count);
}

void Level::HideStars() {
  if (LevelMapLinks::Hooks().HideStars && _goldenStarsViewController)
    LevelMapLinks::Hooks().HideStars(_goldenStarsViewController.Get());
}

void Level::Init() {
  // Level 1 is open whatever GetCanPlay says.
  if (_levelIndex == 1 || LevelsController::GetCanPlay(_levelIndex))
    SetAvailableLevel();
  else
    SetUnavailableLevel();
}

void Level::SetAvailableLevel() {
  if (auto* lock = _lockSprite.Get()) lock->gameObject()->SetActive(false);
  SetObjectActive(_levelIndexText, true);
  if (engine::Mathf::Approximately(LevelsController::GetProgress(_levelIndex), 100))
    ShowStars(LevelsController::GetRareStarsCount(_levelIndex));
  else
    HideStars();
}

void Level::SetUnavailableLevel() {
  HideStars();
  if (auto* lock = _lockSprite.Get()) {
    lock->SetSprite(LevelsController::IsUnlocked(_levelIndex) ? VideoKey : LockKey);
    lock->gameObject()->SetActive(true);
  }
  SetObjectActive(_levelIndexText, false);
}

// The lock grows to 1.5 over 0.7 s, then the node's look is switched while it is largest. If the
// video lock remains, it shrinks back over 0.5 s, 1.2 s in all. Without a lock sprite the sequence
// is empty and the switch doesn't happen.
engine::Sequence Level::UnlockAnimatedVideo(bool isVideoLocked) {
  engine::Sequence sequence = engine::Tweens::Sequence();
  engine::SpriteBase* lock = _lockSprite.Get();
  if (!lock) return sequence;
  engine::Handle<Level> self(this);
  sequence.Append(engine::TransformTweens::DOScale(lock->transform(), 1.5f, 0.7f));
  sequence.AppendCallback([self, isVideoLocked] {
    Level* l = self.Get();
    if (!l) return;
    if (isVideoLocked)
      l->SetUnavailableLevel();
    else
      l->SetAvailableLevel();
  });
  if (isVideoLocked) sequence.Append(engine::TransformTweens::DOScale(lock->transform(), 1.0f, 0.5f));
  return sequence;
}

void Level::SetSelectLevel(bool isSelect) {
  if (!isSelect) return;
  // On a node that isn't shining yet this does nothing; the figure is then placed by the handlers
  // that Selected runs.
  SetSelectCharacterPosition();
  Selected.Raise(_levelIndex);
}

void Level::SetLayerRecursively(engine::GameObject* object, int layer) {
  object->SetLayer(layer);
  for (engine::Transform* child : object->transform()->children())
    SetLayerRecursively(child->gameObject(), layer);
}

void Level::ChangeSelectCharacter(CharacterType type) {
  if (!IsShining()) return;
  if (engine::GameObject* previous = _selectCharacter.Get()) {
    // Released under the type it was taken with, so _selectCharacterType must not be updated
    // before this.
    if (auto& release = LevelMapLinks::Hooks().ReleaseCharacter) release(_selectCharacterType, previous);
    _selectCharacter.Reset();
  }
  auto& getCharacter = LevelMapLinks::Hooks().GetCharacter;
  engine::GameObject* figure = getCharacter ? getCharacter(type) : nullptr;
  if (!figure) return;
  // Stored before placing: SetSelectCharacterPosition calls back into this method when it finds no
  // figure, so an empty handle here could make the two call each other without end.
  _selectCharacter = figure;
  _selectCharacterType = type;
  SetLayerRecursively(figure, gameObject()->layer());
  if (auto& paint = LevelMapLinks::Hooks().PaintCharacter) paint(figure, LevelMapLinks::Available(type));
  if (Level* selected = Levels::CurrentSelectLevel()) selected->SetSelectCharacterPosition();
}

void Level::SetSelectCharacterPosition() {
  if (!IsShining()) return;
  engine::GameObject* figure = _selectCharacter.Get();
  if (!figure) {
    // Making the figure places it, through this node when it is the selected one.
    ChangeSelectCharacter(LevelMapLinks::Current());
    return;
  }
  figure->transform()->SetParent(_selectContainer.Get(), false);
  figure->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
  figure->transform()->SetLocalPosition({0, 0, -0.5f});
}

void Level::OnCharacterAvailabilityChanged(CharacterType characterType, bool isAvailable) {
  engine::GameObject* figure = _selectCharacter.Get();
  // There is nothing to repaint unless the figure on show is of the character that changed.
  if (!figure || _selectCharacterType != characterType) return;
  if (auto& paint = LevelMapLinks::Hooks().PaintCharacter) paint(figure, isAvailable);
}

void Level::AdUnlock() {
  AnalyticsEvents::VideoWatched("LevelUnlock");
  // Opened directly and not through Init, because the unlock is stored only on the next line and
  // Init would still read the old state.
  SetAvailableLevel();
  LevelsController::SetVideoUnlock(_levelIndex, true);
}

void Level::StartLevel() {
  AnalyticsEvents::CharacterSelected(CharacterTypeName(LevelMapLinks::Current()));
  if (auto& open = LevelMapLinks::Hooks().OpenGamePage) open(_levelIndex);
}
