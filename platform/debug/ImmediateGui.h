#pragma once
// A small immediate-mode layer for on-screen diagnostics. Once a frame, after every
// update, it runs a pass: its users draw labels through Label, and what the pass asked
// for is exactly what shows until the next pass. The labels are the game's own text on a
// camera of their own above every other, in screen pixels with the origin at the top
// left and y growing downward.
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "text/component/TextAnchor.h"

namespace Tarnwick::UI {
class Text;
}
namespace engine {
class Camera;
}

namespace Tarnwick::EngineDebug {

struct GuiStyle {
  UI::TextAnchor alignment = UI::TextAnchor::UpperLeft;
  int fontSize = 12;  // pixels
  engine::Color textColor = engine::Color::white();
};

struct GuiLabel {
  engine::Rect rect;
  std::string text;
  GuiStyle style;
};

class ImmediateGui final : public SingletonBehaviour<ImmediateGui> {
 public:
  // The object layer only this layer's camera draws.
  static constexpr int Layer = 31;

  // Raised in every pass; handlers draw with Label.
  static engine::Event<> Pass;

  // Outside a pass the label is dropped (logged once): it would never be seen.
  static void Label(const engine::Rect& rect, const std::string& text, const GuiStyle& style);
  // What the last pass drew, in drawing order.
  static const std::vector<GuiLabel>& Labels() { return _drawn; }

  // Runs a pass now and puts its labels on screen; the frame's late update calls it.
  void RunPass();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  const char* TypeName() const override { return "ImmediateGui"; }

 private:
  void Place(UI::Text* text, const GuiLabel& label);
  void FitCamera();

  static std::vector<GuiLabel> _pending;
  static std::vector<GuiLabel> _drawn;
  static bool _inPass;
  engine::Handle<engine::Camera> _camera;
  std::vector<engine::Handle<UI::Text>> _texts;
};

}  // namespace Tarnwick::EngineDebug
