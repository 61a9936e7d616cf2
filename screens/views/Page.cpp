/*
 * Hides page changes behind one cover that travels from left to right: closing slides it over the
 * old page, opening slides it off the new one. Each animation borrows the cover, makes it a child
 * of the page and gives it back before reporting completion. When the pool has no cover, the page
 * moves and completes at once.
 */
#include "screens/views/Page.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/run/Transition.h"
#include "screens/GamePage.h"
#include "screens/hardmode/GamePlusPage.h"
#include "screens/main/MainPage.h"
#include "screens/startup/LoadingPage.h"
#include "ui/core/Recycler.h"

namespace Tarnwick::UI {

engine::Handle<Transition> Page::ScreenFade;

namespace {
void ReleaseCover() {
  // The handle reads null if the cover was destroyed together with its page; then there is nothing
  // to give back.
  if (Transition* cover = Page::ScreenFade.Get()) Recycler::Release(cover);
  Page::ScreenFade = nullptr;
}
}  // namespace

void RegisterPage() {
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad, [] { Page::Initialization(); });
}

void Page::Initialization() {
  // Each path is the kind's folder and the exact type name.
  BasePage::TypePath = {
      {Type::Of<GamePage>(), "UI/Page/GamePage"},
      {Type::Of<::GamePlusPage>(), "UI/Page/GamePlusPage"},
      {Type::Of<LoadingPage>(), "UI/Page/LoadingPage"},
      {Type::Of<MainPage>(), "UI/Page/MainPage"},
  };
  BasePage::LoadingPagePath = "UI/Page/LoadingPage";
  BasePage::MainPagePath = "UI/Page/MainPage";
}

void Page::Awake() {
  PageTransform = transform();
  BasePage::Awake();
}

Transition* Page::BorrowCover() {
  Transition* cover = Recycler::Get<Transition>();
  ScreenFade = cover;
  if (!cover) {
    engine::Log::Error(engine::Str("[Page] No screen cover in the pool for ", gameObject()->name()));
    return nullptr;
  }
  cover->transform()->SetParent(transform(), true);
  return cover;
}

void Page::PlayAnimationOpen(View*) {
  Transition* cover = BorrowCover();
  engine::Vector3 p = transform()->position();
  transform()->SetPosition({0, 0, p.z});
  if (!cover) {
    // Without a cover the page still opens, only without the wipe.
    CompleteAnimationOpen();
    return;
  }
  // Set after the page has moved, since the cover is its child and would be carried along. It
  // starts over the middle and ends at x = 55.
  cover->transform()->SetPosition({0, 0, kCoverZ});
  engine::Handle<Page> self(this);
  engine::TransformTweens::DOMoveX(cover->transform(), kCoverTravel, kWipeDuration).OnComplete([self] {
    // Released before completion is reported: completion may start the next page animation, which
    // puts its own cover in ScreenFade.
    ReleaseCover();
    if (Page* page = self.Get()) page->CompleteAnimationOpen();
  });
}

void Page::PlayAnimationClose(View*) {
  Transition* cover = BorrowCover();
  if (!cover) {
    ParkView(transform());
    CompleteAnimationClose();
    return;
  }
  // Starts at x = -55 and stops at 0, the place from which an opening page's cover sets off.
  cover->transform()->SetPosition({-kCoverTravel, 0, kCoverZ});
  engine::Handle<Page> self(this);
  engine::TransformTweens::DOMoveX(cover->transform(), 0, kWipeDuration).OnComplete([self] {
    Page* page = self.Get();
    if (page) ParkView(page->transform());
    ReleaseCover();
    if (page) page->CompleteAnimationClose();
  });
}

}  // namespace Tarnwick::UI
