/*
 * DisableBackgroud acts on the instance that Awake stored last and does nothing when there is
 * none. Empty handles in the list are skipped.
 */
#include "gameplay/effects/BackgroundSettings.h"

#include "engine/Template.h"
#include "engine/Transform.h"

engine::Handle<BackgroundSettings> BackgroundSettings::_instance;

void RegisterBackgroundSettings() {
  engine::ComponentRegistry::Register<BackgroundSettings>(
      "BackgroundSettings", [](engine::FieldTable<BackgroundSettings>& f) {
        f.Field("disableElements", &BackgroundSettings::disableElements)
            .Field("backgroundSprite", &BackgroundSettings::backgroundSprite);
      });
}

void BackgroundSettings::DisableBackgroud() {
  BackgroundSettings* self = _instance.Get();
  if (!self) return;
  for (auto& element : self->disableElements)
    if (element) element->SetActive(false);
  if (engine::SpriteBase* sprite = self->backgroundSprite.Get()) {
    // Scale and position are set to absolute values, not multiplied, so a second call leaves the
    // same band. The position is relative to the sprite's parent.
    sprite->SetScale({132.0f, 1.2f, 1.0f});
    sprite->transform()->SetLocalPosition({0.0f, -9.0f, 3.7f});
  }
}
