/*
 * Matches a sprite renderer's local scale to its camera's view. OnEnable looks up the renderer and
 * resizes at once; Update then compares the pixel size with the one Resize stored and calls it
 * again on a difference. GetAspectVariant answers separately which ratio a uniform scale takes,
 * while Resize itself uses min and max.
 */
#include "ui/core/SpriteRendererResizer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "ui/core/CameraManager.h"

namespace Tarnwick::UI {

void RegisterSpriteRendererResizer() {
  engine::ComponentRegistry::Register<SpriteRendererResizer>(
      "SpriteRendererResizer", [](engine::FieldTable<SpriteRendererResizer>& t) {
        t.Field("_axes", &SpriteRendererResizer::_axes)
            .Field("_keepAspect", &SpriteRendererResizer::_keepAspect)
            .Field("_minAspect", &SpriteRendererResizer::_minAspect)
            .Field("_offset", &SpriteRendererResizer::_offset);
      });
}

engine::SpriteCamera* SpriteRendererResizer::Camera() {
  if (!_camera) _camera = CameraManager::GetSpriteCamera(gameObject(), false);
  return _camera.Get();
}

bool SpriteRendererResizer::GetAspectVariant(float screenWidth, float screenHeight, float spriteWidth,
                                             float spriteHeight) const {
  // A 5 by 4 sprite on a 10 by 16 screen has ratios 2 and 4, so the width ratio is the smaller:
  // true with _minAspect, false without.
  bool widthSmaller = screenWidth / spriteWidth < screenHeight / spriteHeight;
  return _minAspect ? widthSmaller : !widthSmaller;
}

void SpriteRendererResizer::OnEnable() {
  _sprite = GetComponent<engine::SpriteRenderer>();
  Resize();
}

void SpriteRendererResizer::Update() {
  if (engine::Screen::width() == _screenWidth && engine::Screen::height() == _screenHeight) return;
  Resize();
}

void SpriteRendererResizer::Resize() {
  _screenWidth = engine::Screen::width();
  _screenHeight = engine::Screen::height();
  engine::SpriteRenderer* sprite = _sprite.Get();
  engine::SpriteCamera* cam = Camera();
  // Nothing to fit without a renderer or a camera for the layer.
  if (!sprite || !cam) return;
  engine::Vector3 remembered = transform()->localScale();
  // Bounds depend on the current scale, so they are measured at scale 1; screen divided by size is
  // then the very scale to set.
  transform()->SetLocalScale({1, 1, 1});
  engine::Vector3 size = sprite->bounds().size();
  if (engine::Mathf::Approximately(size.x, 0) || engine::Mathf::Approximately(size.y, 0)) return;
  engine::Rect e = cam->ScreenExtents();
  float rx = e.width / size.x, ry = e.height / size.y;
  // Other draw modes get separate x and y ratios even with _keepAspect.
  if (_keepAspect && sprite->drawMode() == engine::SpriteDrawMode::Simple) {
    // Ratios 2 and 4 give 4 to cover the screen, with the width overflowing, or 2 to fit inside
    // it.
    float r = _minAspect ? std::min(rx, ry) : std::max(rx, ry);
    rx = ry = r;
  }
  // An axis that isn't selected gets its earlier scale back, undoing the reset to 1.
  transform()->SetLocalScale({HasAxis(_axes, ::Axes::Horizontal) ? rx + _offset.x : remembered.x,
                              HasAxis(_axes, ::Axes::Vertical) ? ry + _offset.y : remembered.y, 1});
}

}  // namespace Tarnwick::UI
