#include "screens/GamePage.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Transition.h"
#include "screens/views/LoadingBlocker.h"
#include "ui/core/Recycler.h"

using namespace Tarnwick::UI;

engine::Handle<GamePage> GamePage::_instance;
engine::Handle<engine::GameObject> GamePage::ProgressBarObject;
engine::Handle<engine::GameObject> GamePage::StartButtonObject;

void RegisterGamePage() {
  engine::ComponentRegistry::Register<GamePage>(
      "GamePage", [](engine::FieldTable<GamePage>& t) { t.Field("_startButton", &GamePage::_startButton); });
}

void GamePage::ChangeCharacterPopupEnable(bool isEnable) {
  if (auto* bar = ProgressBarObject.Get()) bar->SetActive(!isEnable);
  if (auto* start = StartButtonObject.Get()) start->SetActive(!isEnable);
}

void GamePage::OnCreate() {
  _instance = this;
  if (Button* start = _startButton.Get()) {
    StartButtonObject = start->gameObject();
    start->gameObject()->SetActive(false);
    start->Click.Add([] { LevelManager::StartGame(); });
  }
  _loadedSub = SceneLoader::Loaded.Add([] {
    if (engine::GameObject* start = StartButtonObject.Get()) start->SetActive(true);
  });
  _startedSub = LevelManager::GameStarted.Add([] {
    if (engine::GameObject* start = StartButtonObject.Get()) start->SetActive(false);
  });
}

void GamePage::OnDestroy() {
  // Made once for the game; a test's game ends sooner and the next makes its own.
  SceneLoader::Loaded.Remove(_loadedSub);
  LevelManager::GameStarted.Remove(_startedSub);
  Page::OnDestroy();
}

void GamePage::OnOpenStart(const ViewParamPtr& viewParam) {
  if (viewParam && viewParam->ContainsKey(kLevelIndexKey)) {
    try {
      _currentLevel = viewParam->Get<int>(kLevelIndexKey);
    } catch (const std::bad_any_cast&) {
      engine::Log::Error("[GamePage] \"LevelIndex\" is not a whole number; level " +
                         std::to_string(_currentLevel) + " loads");
    }
  }
}

void GamePage::PlayAnimationOpen(View*) {
  Transition* cover = Recycler::Get<Transition>();
  ScreenFade = cover;
  engine::Vector3 p = transform()->position();
  transform()->SetPosition({0, 0, p.z});
  if (cover) {
    cover->transform()->SetParent(transform(), true);
    cover->transform()->SetPosition({0, 0, kCoverZ});
  } else {
    engine::Log::Error("[GamePage] No screen cover in the pool");
  }
  engine::Handle<LoadingIndicator> indicator = Recycler::Get<LoadingIndicator>();
  if (LoadingIndicator* i = indicator.Get()) i->transform()->SetPosition({0, 0, kIndicatorZ});
  engine::Handle<GamePage> self(this);
  SceneLoader::Load(_currentLevel, false, [self, indicator] {
    if (LoadingIndicator* i = indicator.Get()) Recycler::Release(i);
    Transition* cover = ScreenFade.Get();
    if (!cover) {
      if (GamePage* page = self.Get()) page->CompleteAnimationOpen();
      return;
    }
    engine::TransformTweens::DOMoveX(cover->transform(), kCoverTravel, kWipeDuration).OnComplete([self] {
      if (Transition* c = ScreenFade.Get()) Recycler::Release(c);
      ScreenFade = nullptr;
      if (GamePage* page = self.Get()) page->CompleteAnimationOpen();
    });
  });
}
