/*
 * Handles one star of the level against two records: the stored list decides whether it can be
 * taken or shows as a placeholder, while the run's CollectedStars notes what was taken in this
 * run. _isActive gates both the beat and the pick-up, and goes false when the star is taken,
 * already stored or in hard mode. A pick-up marks the run's record, hides the star and raises
 * Collected with its position.
 */
#include "gameplay/objects/GoldStar.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/run/LevelManager.h"

engine::Event<engine::Vector3> GoldStar::Collected{"GoldStar.Collected"};

namespace {
::TemporarySaver& Record() {
  if (!LevelManager::TemporarySaver) LevelManager::TemporarySaver = &::TemporarySaver::Instance();
  return *LevelManager::TemporarySaver;
}
}  // namespace

void RegisterGoldStar() {
  engine::ComponentRegistry::Register<GoldStar>("GoldStar", [](engine::FieldTable<GoldStar>& f) {
    f.Field("_starSprite", &GoldStar::_starSprite)
        .Field("_backgroundSprite", &GoldStar::_backgroundSprite)
        .Field("_meshRendererStars", &GoldStar::_meshRendererStars)
        .Field("_meshRendererBackground", &GoldStar::_meshRendererBackground)
        .Field("_collider", &GoldStar::_collider)
        .Field("_index", &GoldStar::_index);
  });
}

void GoldStar::Start() {
  _startPosition = transform()->position();
  LevelManager::AddStar(this);
}

void GoldStar::OnEnable() {
  // The return comes before subscribing, so a star enabled in hard mode hears no beat, and no
  // restart that would show it again.
  if (GamePlusController::IsActive()) {
    SetActive(false);
    return;
  }
  if (subscribed_) return;
  BeatDetector::OnBeat.Add(this, &GoldStar::OnBeat);
  LevelManager::Restart.Add(this, &GoldStar::OnRestart);
  subscribed_ = true;
}

void GoldStar::OnDisable() {
  if (!subscribed_) return;
  BeatDetector::OnBeat.Remove(this, &GoldStar::OnBeat);
  LevelManager::Restart.Remove(this, &GoldStar::OnRestart);
  subscribed_ = false;
}

bool GoldStar::StoredAsCollected() const {
  // A stored-stars list shorter than the level's stars reads as "not stored".
  const auto& stored = LevelManager::StarsData;
  return _index >= 0 && static_cast<size_t>(_index) < stored.size() && stored[_index];
}

void GoldStar::SetIndex(int index) {
  _index = index;
  if (GamePlusController::IsActive()) return;
  // Order matters: SetActive(true) turns everything on, then SetCollected takes the collider and
  // _isActive back off for a stored star, whose renderers stay on.
  SetActive(true);
  SetCollected(StoredAsCollected());
}

void GoldStar::SetActive(bool isActive) {
  _isActive = isActive;
  if (auto* r = _meshRendererStars.Get()) r->SetEnabled(isActive);
  if (auto* r = _meshRendererBackground.Get()) r->SetEnabled(isActive);
  if (auto* c = _collider.Get()) c->SetEnabled(isActive);
}

void GoldStar::SetCollected(bool isCollected) {
  _isActive = !isCollected;
  if (auto* c = _collider.Get()) c->SetEnabled(!isCollected);
  if (auto* s = _starSprite.Get()) s->SetSprite(isCollected ? "GoldenStarPlaceholder" : "GoldenStar");
}

void GoldStar::OnBeat(float value) {
  if (!_isActive) return;
  // Measured from the start position, so beats do not add up; a value of 1 gives a lift of 0.5 and
  // a halo alpha of 0.5.
  transform()->SetPosition(_startPosition + engine::Vector3{0, 0.5f * value, -1});
  if (auto* halo = _backgroundSprite.Get())
    halo->SetColor({1, 1, 1, engine::Mathf::Clamp(value - 0.5f, 0.0f, 1.0f)});
}

void GoldStar::OnTriggerEnter2D(engine::Collider2D* other) {
  // Two of the runner's colliders can enter in one step: only the first takes the star.
  if (!_isActive || !other || other->gameObject()->layer() != LayerHelper::Character) return;
  auto& taken = Record().CollectedStars;
  // A star whose index lies outside the list is still hidden and announced, but leaves no mark.
  if (_index >= 0 && static_cast<size_t>(_index) < taken.size()) taken[_index] = true;
  SetActive(false);
  Collected.Raise(transform()->position());
}

void GoldStar::OnRestart(bool fromCheckpoint) {
  SetActive(true);
  SetCollected(StoredAsCollected());
  engine::Transform* runner = LevelManager::PlayerTransform.Get();
  // Past this check the run's mark is cleared, for a checkpoint restart and a star strictly ahead:
  // with the runner at x = 20, a star at 25 loses its mark and one at 20 or 12 keeps it.
  if (!fromCheckpoint || !runner || !(runner->position().x < transform()->position().x)) return;
  auto& taken = Record().CollectedStars;
  if (_index >= 0 && static_cast<size_t>(_index) < taken.size()) taken[_index] = false;
}
