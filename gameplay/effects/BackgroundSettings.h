#pragma once
// Holds background objects; DisableBackgroud turns them off and stretches the
// background sprite into a plain floor band.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"

class BackgroundSettings : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "BackgroundSettings"; }

  std::vector<engine::Handle<engine::GameObject>> disableElements;
  engine::Handle<engine::SpriteBase> backgroundSprite;
  static engine::Handle<BackgroundSettings> _instance;

  static void DisableBackgroud();
  void Awake() override { _instance = this; }
};
