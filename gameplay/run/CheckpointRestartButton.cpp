/*
 * Shows a checkpoint's share of the level as a percentage and binds the entry's button to a
 * restart there. The click stores the position in TemporarySaver first, because RestartLevel reads
 * it from there.
 */
#include "gameplay/run/CheckpointRestartButton.h"

#include <cmath>
#include <string>

#include "engine/Template.h"
#include "gameplay/run/LevelManager.h"

void RegisterCheckpointRestartButton() {
  engine::ComponentRegistry::Register<CheckpointRestartButton>(
      "CheckpointRestartButton", [](engine::FieldTable<CheckpointRestartButton>& t) {
        t.Field("_text", &CheckpointRestartButton::_text).Field("_button", &CheckpointRestartButton::_button);
      });
}

std::string CheckpointRestartButton::Label(float startX, float endX, float x) {
  // With a level from x 0 to 200, a checkpoint at 75 gives 37.5 and shows as 37%. Positions
  // outside the level show as 0% or 100%.
  return std::to_string(static_cast<int>(std::trunc(InverseLerp01(startX, endX, x) * 100.0f))) + "%";
}

void CheckpointRestartButton::OnSetData(const RestartData& data, bool asFloating) {
  (void)asFloating;
  if (auto* text = _text.Get())
    text->SetValue(Label(LevelManager::StartPoint().x, LevelManager::EndPoint().x, data.Position.x));
  if (auto* button = _button.Get()) {
    // A pooled entry gets new data many times: keep one handler, for the latest position.
    button->Click.Remove(_click);
    // The handler needs its own copy, since data is a reference that may be gone by the time of
    // the click.
    const engine::Vector3 position = data.Position;
    _click = button->Click.Add([position] {
      ::TemporarySaver::Instance().CheckpointPosition = position;
      LevelManager::RestartLevel(true);
    });
  }
}
