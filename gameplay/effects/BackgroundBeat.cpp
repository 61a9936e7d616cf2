/*
 * Start makes this the shared instance, settles the two end colours and subscribes to
 * BeatDetector::OnBeat. From then on OnBeat is what paints the sprite, while Update and the colour
 * operations change only currentMaxColor. A new maximum colour therefore shows at the next OnBeat
 * call. The static operations do nothing when there is no instance.
 */
#include "gameplay/effects/BackgroundBeat.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/run/LevelManager.h"

engine::Handle<BackgroundBeat> BackgroundBeat::instance;

void RegisterBackgroundBeat() {
  engine::ComponentRegistry::Register<BackgroundBeat>("BackgroundBeat",
                                                      [](engine::FieldTable<BackgroundBeat>& f) {
                                                        f.Field("StartColor", &BackgroundBeat::StartColor)
                                                            .Field("MaxColor", &BackgroundBeat::MaxColor)
                                                            .Field("sprite", &BackgroundBeat::sprite);
                                                      });
}

void BackgroundBeat::Start() {
  instance = this;
  BeatDetector::OnBeat.Add(this, &BackgroundBeat::OnBeat);
  // A sprite set by the template wins; otherwise the one on this object is used.
  if (!sprite) sprite = GetComponent<engine::SpriteBase>();
  // In a level the colours are the level's; in the menus the template's.
  engine::GameObject* level = engine::GameObject::FindWithTag("TileMap");
  LevelManager* manager = level ? level->GetComponent<LevelManager>() : nullptr;
  if (manager) {
    StartColor = manager->StartColor;
    MaxColor = manager->EndColor;
  } else if (sprite) {
    // With no LevelManager the sprite's present colour replaces StartColor, and MaxColor keeps its
    // field value.
    StartColor = sprite->color();
  }
  currentMaxColor = MaxColor;
}

void BackgroundBeat::OnDisable() {
  BeatDetector::OnBeat.Remove(this, &BackgroundBeat::OnBeat);
}

// A value of 0.25 shows a quarter of the way from StartColor to the current maximum. The clamp
// holds values outside 0 to 1 at the end colours.
void BackgroundBeat::OnBeat(float value) {
  if (sprite)
    sprite->SetColor(engine::Color::Lerp(StartColor, currentMaxColor, engine::Mathf::Clamp01(value)));
}

void BackgroundBeat::Update() {
  if (!isLerp) return;
  // A frame of 0.02 s adds 0.002, so a full blend takes ten seconds.
  currentLerpValue += engine::Time::deltaTime() / kLerpSeconds;
  currentMaxColor = engine::Color::Lerp(startLertColor, lerpColor, engine::Mathf::Clamp01(currentLerpValue));
  // Progress may step past 1, but the clamp above has then already set exactly lerpColor, so the
  // blend can stop here without a remainder.
  if (currentLerpValue > 1.0f) {
    currentLerpValue = 0.0f;
    isLerp = false;
  }
}

void BackgroundBeat::ChangeColor(engine::Color color, bool lerp) {
  if (!lerp) {
    currentMaxColor = color;
    return;
  }
  // With progress carried on, a call 4 seconds into a blend leaves the new colour 6 seconds to
  // arrive.
  lerpColor = color;
  isLerp = true;
  // From what is on screen now; the progress of a running blend carries on.
  startLertColor = sprite ? sprite->color() : currentMaxColor;
}

void BackgroundBeat::ChangeBackgroundColor(engine::Color color) {
  if (instance) instance->currentMaxColor = color;
}

void BackgroundBeat::RestoreBackgroundColor() {
  if (instance) instance->currentMaxColor = instance->MaxColor;
}

void BackgroundBeat::LerpBackgroundColor(engine::Color color) {
  if (instance) instance->ChangeColor(color, true);
}
