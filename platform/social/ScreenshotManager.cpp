/*
 * Draws the level camera's view with its labelled frame into an offscreen target and copies the
 * pixels into a new texture. MakeScreenshot counts and logs the request, then passes it to the
 * component that last ran Awake. That component's Render shows the skin, fills the labels, moves
 * the borders, draws, reads back and hides the skin again, all within one call. The skin stays
 * hidden at other times, from Awake on.
 */
#include "platform/social/ScreenshotManager.h"

#include <algorithm>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/render/RenderSystem.h"
#include "text/catalogue/Texts.h"
#include "text/component/Text.h"
#include "text/localization/CompositeFormat.h"

namespace {
using Tarnwick::Localization::CompositeFormat;
using Tarnwick::Localization::FormatArg;
int made = 0;
engine::Handle<ScreenshotManager> instance;

// A format that can't be composed gives an empty string, so the label goes blank and the picture
// is still made.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  std::vector<FormatArg> list(args);
  return CompositeFormat(format, list).value_or(std::string());
}

void SetLabel(const engine::Handle<Tarnwick::UI::Text>& label, const std::string& value) {
  if (Tarnwick::UI::Text* text = label.Get()) {
    text->SetValue(value);
    // The picture is drawn at once, before the frame would rebuild the mesh.
    text->Rebuild();
  }
}
}  // namespace

void RegisterScreenshotManager() {
  engine::ComponentRegistry::Register<ScreenshotManager>(
      "ScreenshotManager", [](engine::FieldTable<ScreenshotManager>& t) {
        t.Field("_camera", &ScreenshotManager::_camera)
            .Field("_percentLabel", &ScreenshotManager::_percentLabel)
            .Field("_attemptsLabel", &ScreenshotManager::_attemptsLabel)
            .Field("_starsLabel", &ScreenshotManager::_starsLabel)
            .Field("_levelLabel", &ScreenshotManager::_levelLabel)
            .Field("_skin", &ScreenshotManager::_skin)
            .Field("_leftBorder", &ScreenshotManager::_leftBorder)
            .Field("_rightBorder", &ScreenshotManager::_rightBorder)
            .Field("_topBorder", &ScreenshotManager::_topBorder)
            .Field("_bottomBorder", &ScreenshotManager::_bottomBorder);
      });
}

ScreenshotManager* ScreenshotManager::Instance() {
  return instance.Get();
}

void ScreenshotManager::Awake() {
  instance = engine::Handle<ScreenshotManager>(this);
  if (engine::GameObject* skin = _skin.Get()) skin->SetActive(false);
  UpdateBounds();
}

void ScreenshotManager::OnDestroy() {
  // Only the current instance clears the handle. If A wakes, then B, and A is destroyed
  // afterwards, B stays in use.
  if (instance.Get() == this) instance = engine::Handle<ScreenshotManager>();
}

void ScreenshotManager::UpdateBounds() {
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  // The rect starts at its lower left corner, with y growing upwards. For x -8, y -4.5, width 16
  // and height 9 the centre is (0, 0), the top border goes to (0, 4.5) and the left one to (-8,
  // 0).
  const engine::Rect view = camera->ViewRect();
  const float cx = view.x + view.width / 2, cy = view.y + view.height / 2;
  // Each border keeps its own depth in front of the level.
  auto place = [](const engine::Handle<engine::Transform>& border, float x, float y) {
    if (engine::Transform* t = border.Get()) t->SetPosition({x, y, t->position().z});
  };
  place(_topBorder, cx, view.y + view.height);
  place(_bottomBorder, cx, view.y);
  place(_leftBorder, view.x, cy);
  place(_rightBorder, view.x + view.width, cy);
}

void ScreenshotManager::SetLabels(int percent, int attempts, int stars, int levelNumber) {
  // The level and stars labels put the localized text before the number, the percent label after
  // it: 57 gives "57% " and then the finished text. The attempts text takes the count itself.
  SetLabel(_levelLabel, Format("{0}. {1}", {Texts::Messages::LevelLabel(), levelNumber}));
  SetLabel(_percentLabel, Format("{0}% {1}", {percent, Texts::Messages::Finished()}));
  SetLabel(_attemptsLabel, Texts::Attempt(attempts));
  SetLabel(_starsLabel, Format("{0} {1}", {Texts::Messages::StarsLabel(), stars}));
}

std::shared_ptr<engine::gfx::Texture> ScreenshotManager::Render(int percent, int attempts, int stars,
                                                                int levelNumber) {
  // A zero screen size is raised to 1, so the texture and the target are never asked for with an
  // empty side.
  const int w = std::max(1, engine::Screen::width());
  const int h = std::max(1, engine::Screen::height());
  auto picture = engine::gfx::Texture::Create(w, h, engine::gfx::TextureFormat::RGB24);
  engine::Camera* camera = _camera.Get();
  // Leaving before the skin is shown means this exit has nothing to undo. Without a camera the
  // caller gets the texture as it was created.
  if (!picture || !camera) return picture;

  engine::GameObject* skin = _skin.Get();
  if (skin) skin->SetActive(true);
  SetLabels(percent, attempts, stars, levelNumber);
  // The camera's view may have changed since Awake, so the borders are placed again just before
  // drawing.
  UpdateBounds();

  auto target = engine::gfx::RenderTarget::Create(w, h, true);
  if (target) {
    // The camera is borrowed from the level: while targetTexture is set it draws into the target,
    // so it has to be reset to null below before the function returns.
    camera->targetTexture = target;
    engine::RenderSystem::RenderCamera(*camera);
    // Bottom row first, which is the image's own row order; the PNG writer turns it top-down.
    std::vector<engine::Color32> pixels;
    // If the read fails the picture keeps its initial content and is still returned.
    if (engine::RenderSystem::device().ReadPixels(target.get(), {0, 0, w, h}, pixels))
      picture->SetPixels32(pixels);
    picture->Apply();
    camera->targetTexture = nullptr;
  }
  if (skin) skin->SetActive(false);
  return picture;
}

std::shared_ptr<engine::gfx::Texture> ScreenshotManager::MakeScreenshot(int percent, int attempts, int stars,
                                                                        int levelNumber) {
  // Counts requests, so a call that ends with a blank or null image is included.
  ++made;
  engine::Log::Info(engine::Str("[ScreenshotManager] level ", levelNumber, ", ", percent, "%, attempt ",
                                attempts, ", stars ", stars));
  if (ScreenshotManager* manager = Instance()) return manager->Render(percent, attempts, stars, levelNumber);
  const int w = std::max(1, engine::Screen::width());
  const int h = std::max(1, engine::Screen::height());
  return engine::gfx::Texture::Create(w, h, engine::gfx::TextureFormat::RGB24);
}

int ScreenshotManager::MadeCount() {
  return made;
}
