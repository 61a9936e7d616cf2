/*
 * Converts the runner's x position into the level percentage and shows it as a clipped sprite and
 * a label. Init copies the level's end points and the runner's transform from LevelManager, so
 * these must be set first; CloseStart then stops the updates until the next Init.
 */
#include "gameplay/run/ProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/Template.h"
#include "gameplay/run/LevelManager.h"

float ProgressBar::Progress = 0;

void RegisterProgressBar() {
  engine::ComponentRegistry::Register<ProgressBar>("ProgressBar", [](engine::FieldTable<ProgressBar>& t) {
    t.Field("_progressbarSprite", &ProgressBar::_progressbarSprite)
        .Field("_percentText", &ProgressBar::_percentText);
  });
}

void ProgressBar::Awake() {
  engine::Handle<ProgressBar> self(this);
  _closeStart = LevelManager::CloseStart.Add([self] {
    if (ProgressBar* bar = self.Get()) bar->inited = false;
  });
}

void ProgressBar::OnDestroy() {
  LevelManager::CloseStart.Remove(_closeStart);
}

void ProgressBar::Init() {
  _startPointX = LevelManager::StartPoint().x;
  _finishPointX = LevelManager::EndPoint().x;
  _playerTransform = LevelManager::PlayerTransform;
  if (auto* sprite = _progressbarSprite.Get()) sprite->SetClipTopRight({0, 1});
  inited = true;
}

void ProgressBar::FixedUpdate() {
  engine::Transform* player = _playerTransform.Get();
  if (!inited || !player) return;
  // With a start of 10 and a finish of 210, x = 60 gives 25. The bar uses the unrounded value
  // while the label rounds, so 12.5 fills 0.125 but reads "12%".
  Progress =
      std::clamp(InverseLerp01(_startPointX, _finishPointX, player->position().x) * 100.0f, 0.0f, 100.0f);
  if (auto* text = _percentText.Get()) text->SetValue(std::to_string(RoundHalfEven(Progress)) + "%");
  if (auto* sprite = _progressbarSprite.Get()) sprite->SetClipTopRight({Progress / 100.0f, 1});
}
