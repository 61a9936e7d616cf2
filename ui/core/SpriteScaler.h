#pragma once
// Scales a toolkit sprite to cover the screen of its UI camera (backgrounds), optionally
// resting on the screen's lower edge; again after every change of the screen size.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/SpriteBase.h"
#include "engine/render/SpriteCamera.h"

namespace Tarnwick::UI {

class SpriteScaler : public engine::Behaviour {
 public:
  engine::Vector2 _offset;  // added to the computed scale
  bool _widthOnly = false;
  bool _attachToBottom = false;
  engine::Event<engine::Vector3> Changed{"SpriteScaler.Changed"};

  engine::SpriteCamera* Camera();
  engine::SpriteBase* Sprite();
  void Scale();

  void Update() override;
  const char* TypeName() const override { return "SpriteScaler"; }

 private:
  engine::Handle<engine::SpriteCamera> _camera;
  engine::Handle<engine::SpriteBase> _sprite;
  int _screenWidth = 0;
  int _screenHeight = 0;
  engine::Vector3 _scale;
};

}  // namespace Tarnwick::UI
