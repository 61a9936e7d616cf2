/*
 * Sizes a sprite by the ratio of the camera's extents to the sprite's untransformed bounds. Update
 * calls Scale when the pixel size differs from the stored one, which starts at 0 by 0. Changed is
 * raised last, so its listeners get the scale with offsets included and find the sprite already in
 * place.
 */
#include "ui/core/SpriteScaler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "ui/core/CameraManager.h"

namespace Tarnwick::UI {

void RegisterSpriteScaler() {
  engine::ComponentRegistry::Register<SpriteScaler>("SpriteScaler", [](engine::FieldTable<SpriteScaler>& t) {
    t.Field("_offset", &SpriteScaler::_offset)
        .Field("_widthOnly", &SpriteScaler::_widthOnly)
        .Field("_attachToBottom", &SpriteScaler::_attachToBottom);
  });
}

engine::SpriteCamera* SpriteScaler::Camera() {
  if (!_camera) _camera = CameraManager::GetSpriteCamera(gameObject(), false);
  return _camera.Get();
}

engine::SpriteBase* SpriteScaler::Sprite() {
  if (!_sprite) _sprite = GetComponent<engine::SpriteBase>();
  return _sprite.Get();
}

void SpriteScaler::Update() {
  if (engine::Screen::width() == _screenWidth && engine::Screen::height() == _screenHeight) return;
  _screenWidth = engine::Screen::width();
  _screenHeight = engine::Screen::height();
  Scale();
}

void SpriteScaler::Scale() {
  engine::SpriteCamera* cam = Camera();
  engine::SpriteBase* sprite = Sprite();
  if (!cam || !sprite) return;
  // Refreshed first so that the extents belong to the new screen size.
  cam->UpdateCameraMatrices();
  engine::Rect e = cam->ScreenExtents();
  engine::Vector3 def = sprite->GetUntransformedBounds().size();
  if (def.x <= 0 || def.y <= 0) return;
  _scale.x = e.width / def.x;
  engine::Vector3 current = sprite->scale();
  if (_widthOnly) {
    sprite->SetScale({_scale.x + _offset.x, current.y + _offset.y, current.z});
    return;
  }
  _scale.y = e.height / def.y;
  // The larger ratio covers both axes: a 5 by 4 sprite on a 10 by 16 view gets 4 and measures 20
  // by 16.
  float s = std::max(_scale.x, _scale.y);
  sprite->SetScale({s + _offset.x, s + _offset.y, s});
  if (_attachToBottom) {
    engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, 0, p.z});
    float height = sprite->GetBounds().size().y;
    // A height of 14 on a screen of 10 raises the node by 2, so a centred sprite spans -5 to 9 and
    // overflows at the top alone. A sprite no taller than the screen stays at 0.
    if (height > e.height) transform()->SetLocalPosition({p.x, (height - e.height) / 2, p.z});
  }
  Changed.Raise(sprite->scale());
}

}  // namespace Tarnwick::UI
