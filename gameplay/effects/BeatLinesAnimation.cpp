/*
 * Music events call the static Animate, which works on the last instance started and does nothing
 * without one. It recolours the children of one group through ChangeColors and then plays that
 * group's animation. Names other than "up" and "down" are ignored.
 */
#include "gameplay/effects/BeatLinesAnimation.h"

#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/render/SpriteBase.h"

engine::Handle<BeatLinesAnimation> BeatLinesAnimation::instance;

void RegisterBeatLinesAnimation() {
  engine::ComponentRegistry::Register<BeatLinesAnimation>(
      "BeatLinesAnimation", [](engine::FieldTable<BeatLinesAnimation>& f) {
        f.Field("downAnimation", &BeatLinesAnimation::downAnimation)
            .Field("upAnimation", &BeatLinesAnimation::upAnimation)
            .Field("up", &BeatLinesAnimation::up)
            .Field("down", &BeatLinesAnimation::down);
      });
}

void BeatLinesAnimation::Animate(const std::string& animationName, engine::Color color) {
  BeatLinesAnimation* self = instance.Get();
  if (!self) return;
  if (animationName == "up") {
    // The colour is set before the animation starts. A missing group or a missing animation skips
    // only its own step.
    self->ChangeColors(self->down.Get(), color);
    if (self->downAnimation) self->downAnimation->Play();
  } else if (animationName == "down") {
    self->ChangeColors(self->up.Get(), color);
    if (self->upAnimation) self->upAnimation->Play();
  }
}

// Only direct children are visited, so sprites deeper in the group, or on obj itself, keep their
// colour.
void BeatLinesAnimation::ChangeColors(engine::GameObject* obj, engine::Color color) {
  if (!obj) return;
  for (engine::Transform* child : obj->transform()->children())
    if (auto* sprite = child->GetComponent<engine::SpriteBase>()) sprite->SetColor(color);
}
