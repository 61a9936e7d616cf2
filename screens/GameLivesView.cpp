/*
 * Mirrors the lives events of RevivalsController as pooled heart icons kept in Lives, whose order
 * is also their order on screen. A reset returns the icons to the pool and builds the row anew,
 * while single changes push or pop at the back. Rebuilding, adding a returned life and removing a
 * heart each finish by fitting the container's scale to the new row.
 */
#include "screens/GameLivesView.h"

#include <algorithm>

#include "core/Extensions/ObjectExtensions.h"
#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharacterLives.h"
#include "ui/core/Recycler.h"

engine::Handle<GameLivesView> GameLivesView::_instance;

void RegisterGameLivesView() {
  engine::ComponentRegistry::Register<GameLivesView>(
      "GameLivesView", [](engine::FieldTable<GameLivesView>& f) {
        f.Field("_container", &GameLivesView::_container).Field("_size", &GameLivesView::_size);
      });
}

// The functions sit in one static object handed out by reference, so replacing a member changes
// what later resets read.
GameLivesLinks& GameLivesView::Links() {
  static GameLivesLinks links{
      [](CharacterLives& l) { return l.PermanentLives; },
      [](CharacterLives& l) { return l.CurrentConsumableLives(); },
      [] { return RevivalsController::UsedLives(); },
  };
  return links;
}

LivesIndicator* GameLivesView::CurrentLive() {
  GameLivesView* view = _instance.Get();
  if (!view || view->Lives.empty()) return nullptr;
  return view->Lives.back().Get();
}

void GameLivesView::Awake() {
  // The handlers hold a handle, not this, so an event that arrives after the view is gone does
  // nothing.
  engine::Handle<GameLivesView> self = this;
  resetSub_ = RevivalsController::LivesReset.Add([self](CharacterLives* lives) {
    if (auto* v = self.Get()) v->ResetLives(lives);
  });
  removeSub_ = RevivalsController::LiveRemove.Add([self] {
    if (auto* v = self.Get()) v->Remove();
  });
  addSub_ = RevivalsController::LivesAdd.Add([self] {
    if (auto* v = self.Get()) v->AddLive();
  });
  _instance = this;
}

void GameLivesView::OnEnable() {
  RefreshShown();
}

void GameLivesView::RefreshShown() {
  // The hard mode has its own count, and the tutorial teaches without lives.
  if (auto* c = _container.Get()) c->SetActive(!GamePlusController::IsActive() && Tutorial::IsOver());
}

void GameLivesView::OnDestroy() {
  RevivalsController::LivesReset.Remove(resetSub_);
  RevivalsController::LiveRemove.Remove(removeSub_);
  RevivalsController::LivesAdd.Remove(addSub_);
  for (auto& h : Lives)
    if (auto* icon = h.Get()) Tarnwick::UI::Recycler::Release(icon);
  Lives.clear();
}

void GameLivesView::ResetLives(CharacterLives* lives) {
  for (auto& h : Lives)
    if (auto* icon = h.Get()) Tarnwick::UI::Recycler::Release(icon);
  Lives.clear();
  // Without a lives object the row simply stays empty.
  if (lives) {
    auto& links = Links();
    // Spent lives come off the permanent ones only, and never below zero. With 3 permanent, 1 used
    // and 2 restorable the row is two Permanent hearts followed by two Restore hearts.
    const int permanent = std::max(0, links.permanentLives(*lives) - links.usedLives());
    const int restorable = std::max(0, links.currentConsumableLives(*lives));
    for (int i = 0; i < permanent; ++i) AddLive(LivesStatus::Permanent);
    for (int i = 0; i < restorable; ++i) AddLive(LivesStatus::Restore);
  }
  UpdateSize();
}

void GameLivesView::AddLive(LivesStatus status) {
  LivesIndicator* icon = Tarnwick::UI::Recycler::Get<LivesIndicator>();
  if (!icon) return;
  icon->ChangeStatus(status);
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(icon->gameObject(), gameObject()->layer());
  engine::Transform* parent = _container ? _container->transform() : transform();
  icon->transform()->SetParent(parent, false);
  icon->transform()->SetLocalScale({2, 2, 2});
  // The position uses the count before this icon is stored, giving x 0, 1.5, 3 and so on, so
  // push_back has to come after it.
  icon->transform()->SetLocalPosition({static_cast<float>(Lives.size()) * LivesStepPosition, 0, 0});
  icon->gameObject()->SetActive(true);
  Lives.push_back(icon);
}

// Refits the row after its one heart; ResetLives uses the other overload and refits once at the
// end.
void GameLivesView::AddLive() {
  AddLive(LivesStatus::Restore);
  UpdateSize();
}

void GameLivesView::Remove() {
  if (Lives.empty()) return;
  // The heart may already be gone, yet its entry is still dropped so that the count stays right.
  LivesIndicator* icon = Lives.back().Get();
  Lives.pop_back();
  if (icon) Tarnwick::UI::Recycler::Release(icon);
  UpdateSize();
}

void GameLivesView::UpdateSize() {
  // With fewer than two hearts the container keeps the scale it had.
  if (Lives.size() < 2) return;
  LivesIndicator* first = Lives.front().Get();
  LivesIndicator* last = Lives.back().Get();
  auto* container = _container.Get();
  if (!first || !last || !container) return;
  const float w = (last->transform()->position().x + last->Size().x / 2) -
                  (first->transform()->position().x - first->Size().x / 2);
  if (w <= 0) return;
  // The width was measured at the current scale, so the new scale is worked out relative to it.
  // For _size.x 6 and scale 1, a width of 10 gives 0.6, a width of 6 gives 1 and is held at 0.7,
  // and a width of 12 gives 0.5 and is raised to 0.55.
  const float scale = std::clamp(_size.x * container->transform()->localScale().x / w, 0.55f, 0.7f);
  container->transform()->SetLocalScale({scale, scale, scale});
}
