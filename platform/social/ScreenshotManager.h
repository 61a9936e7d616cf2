#pragma once
// The run picture for sharing: the level camera's view with a frame and four labels
// (level, percent, attempts, stars), drawn once into a render target and read back into
// a new screen-sized RGB image. The component sits on the level camera's overlay; the
// last one created is the one every picture uses. The caller owns the image.
#include <memory>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/gfx/Texture.h"

namespace Tarnwick::UI {
class Text;
}

class ScreenshotManager final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "ScreenshotManager"; }

  engine::Handle<engine::Camera> _camera;
  engine::Handle<Tarnwick::UI::Text> _percentLabel;
  engine::Handle<Tarnwick::UI::Text> _attemptsLabel;
  engine::Handle<Tarnwick::UI::Text> _starsLabel;
  engine::Handle<Tarnwick::UI::Text> _levelLabel;
  // Holds the labels and borders; shown only while the picture is drawn.
  engine::Handle<engine::GameObject> _skin;
  engine::Handle<engine::Transform> _leftBorder;
  engine::Handle<engine::Transform> _rightBorder;
  engine::Handle<engine::Transform> _topBorder;
  engine::Handle<engine::Transform> _bottomBorder;

  // levelNumber is 1-based. Without a manager in the scene the image is blank; it is
  // null only for a screen size no image can have.
  static std::shared_ptr<engine::gfx::Texture> MakeScreenshot(int percent, int attempts, int stars,
                                                              int levelNumber);
  // How many were made this process (diagnostics and tests).
  static int MadeCount();
  static ScreenshotManager* Instance();

  void Awake() override;
  void OnDestroy() override;
  // Puts the borders on the middles of the camera's view edges, each at its own depth.
  void UpdateBounds();

 private:
  std::shared_ptr<engine::gfx::Texture> Render(int percent, int attempts, int stars, int levelNumber);
  void SetLabels(int percent, int attempts, int stars, int levelNumber);
};
