/*
 * Keeps a short history of runner positions and lets a row of holders copy its heights with a
 * delay, while their x stays at fixed local steps. A collected star takes the next empty holder,
 * so a star's index in Stars is also its holder's index. A restart trims the trail to the number
 * of stars the run still counts, and the end of the game or the release of this element hands them
 * all back to the recycler.
 */
#include "gameplay/objects/FlyingStarsController.h"

#include <algorithm>

#include "core/Extensions/ObjectExtensions.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/objects/GoldStar.h"
#include "gameplay/run/LevelManager.h"
#include "ui/core/Recycler.h"

void RegisterFlyingStarsController() {
  engine::ComponentRegistry::Register<FlyingStarsController>(
      "FlyingStarsController", [](engine::FieldTable<FlyingStarsController>& f) {
        f.Field("_containers", &FlyingStarsController::_containers)
            .Field("_skipFramesCount", &FlyingStarsController::_skipFramesCount)
            .Field("_pivotOffset", &FlyingStarsController::_pivotOffset);
      });
}

engine::Vector3 FlyingStarsController::CharacterPosition() const {
  engine::Transform* runner = LevelManager::PlayerTransform.Get();
  return (runner ? runner->position() : engine::Vector3{}) + _pivotOffset;
}

void FlyingStarsController::OnReceived() {
  if (subscribed_) return;
  GoldStar::Collected.Add(this, &FlyingStarsController::OnStarAppear);
  LevelManager::Restart.Add(this, &FlyingStarsController::OnRestart);
  LevelManager::GameFinished.Add(this, &FlyingStarsController::OnGameFinished);
  subscribed_ = true;
}

void FlyingStarsController::Unsubscribe() {
  if (!subscribed_) return;
  GoldStar::Collected.Remove(this, &FlyingStarsController::OnStarAppear);
  LevelManager::Restart.Remove(this, &FlyingStarsController::OnRestart);
  LevelManager::GameFinished.Remove(this, &FlyingStarsController::OnGameFinished);
  subscribed_ = false;
}

void FlyingStarsController::OnReleased() {
  Unsubscribe();
  OnGameFinished();
}

void FlyingStarsController::OnDestroy() {
  Unsubscribe();
}

void FlyingStarsController::Update() {
  engine::Transform* runner = LevelManager::PlayerTransform.Get();
  if (!runner) return;
  engine::Vector3 p = transform()->position();
  transform()->SetPosition({runner->position().x, p.y, p.z});

  // With 5 skipped frames and a 0.03 s frame, follow is 0.03 * 20 / 6 = 0.1, so a holder covers a
  // tenth of its height gap in this frame. Sampling more rarely also makes the holders follow more
  // slowly.
  const float follow = engine::Time::deltaTime() * 20 / static_cast<float>(_skipFramesCount + 1);
  const size_t last = Positions.size() - 1;
  for (size_t i = 0; i < _containers.size(); ++i) {
    engine::Transform* holder = _containers[i].Get();
    if (!holder) continue;
    // A template with more holders than samples lets the extra ones share the oldest.
    const engine::Vector3& sample = Positions[std::min(i + 1, last)];
    engine::Vector3 w = holder->position();
    holder->SetPosition({w.x, engine::Mathf::Lerp(w.y, sample.y, follow), w.z});
    // Read after the world move so that l.y carries the new height; x is then replaced by -0.75,
    // -1.25 and -1.75 for the first three holders.
    engine::Vector3 l = holder->localPosition();
    holder->SetLocalPosition({-0.5f * static_cast<float>(i) - 0.75f, l.y, l.z});
  }

  if (_framesSkipped < _skipFramesCount) {
    ++_framesSkipped;
    return;
  }
  _framesSkipped = 0;
  // Shifted from the oldest end, so each sample is copied before it is overwritten.
  for (size_t k = last; k > 0; --k) Positions[k] = Positions[k - 1];
  Positions[0] = CharacterPosition();
}

void FlyingStarsController::OnStarAppear(engine::Vector3 position) {
  if (Stars.size() >= _containers.size()) return;
  engine::Transform* holder = _containers[Stars.size()].Get();
  if (!holder) return;
  FlyingStar* star = Tarnwick::UI::Recycler::Get<FlyingStar>();
  if (!star) return;
  // The parent is set before PlayAppear, whose flight ends in the holder's local space.
  star->transform()->SetParent(holder, true);
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(star->gameObject(), gameObject()->layer());
  Stars.emplace_back(star);
  // Stars already counts the new one here, so the first star gets z -0.94 and the second -0.93.
  star->PlayAppear(position, static_cast<float>(Stars.size()) * 0.01f - 0.95f);
}

void FlyingStarsController::OnRestart(bool) {
  const auto& taken = LevelManager::TemporarySaver ? LevelManager::TemporarySaver->CollectedStars
                                                   : ::TemporarySaver::Instance().CollectedStars;
  // The number matters here, not which stars they are: with three in the trail and two flags set,
  // the latest one goes.
  const size_t count = static_cast<size_t>(std::count(taken.begin(), taken.end(), true));
  while (Stars.size() > count) {
    if (FlyingStar* star = Stars.back().Get()) Tarnwick::UI::Recycler::Release(star);
    Stars.pop_back();
  }
  const engine::Vector3 at = CharacterPosition();
  for (auto& h : _containers)
    if (engine::Transform* holder = h.Get()) holder->SetPosition(at);
}

void FlyingStarsController::OnGameFinished() {
  for (auto& h : Stars)
    if (FlyingStar* star = h.Get()) Tarnwick::UI::Recycler::Release(star);
  Stars.clear();
}
