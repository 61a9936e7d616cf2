#pragma once
// One entry of the debug level scene's checkpoint list: shows how far into the level the
// checkpoint lies and restarts the level there when clicked.
#include "engine/Object.h"
#include "gameplay/run/RestartData.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/lists/ListElement.h"

class CheckpointRestartButton : public Tarnwick::UI::ListElementOf<RestartData> {
 public:
  const char* TypeName() const override { return "CheckpointRestartButton"; }

  engine::Handle<Tarnwick::UI::Text> _text;
  engine::Handle<Tarnwick::UI::Button> _button;

  void OnSetData(const RestartData& data, bool asFloating) override;

  // "{0}%" with the share truncated toward zero (99.9 shows as 99).
  static std::string Label(float startX, float endX, float x);

 private:
  engine::Subscription _click;
};
