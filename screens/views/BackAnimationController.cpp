/*
 * Fills a panel's background with bars that drift to the left. GlobalTimer ticks decide when new
 * bars enter past the right edge, while Update moves them every frame and hands those that pass
 * the left edge back to the Recycler. Both sides work on the BackgroundElements list, which holds
 * the bars now in use. Positions are local to the container, with _size centred on its origin.
 */
#include "screens/views/BackAnimationController.h"

#include <algorithm>

#include "core/Extensions/ObjectExtensions.h"
#include "core/GlobalTimer.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteCollection.h"
#include "gameplay/effects/EffectsRandom.h"
#include "ui/core/Recycler.h"

void RegisterBackAnimationController() {
  engine::ComponentRegistry::Register<BackAnimationController>(
      "BackAnimationController", [](engine::FieldTable<BackAnimationController>& t) {
        t.Field("_size", &BackAnimationController::_size)
            .Field("_container", &BackAnimationController::_container)
            .Field("_maxElementCount", &BackAnimationController::_maxElementCount)
            .Field("_color", &BackAnimationController::_color);
      });
}

namespace {

int DrawTimerSpawn() {
  return EffectsRandom::RangeInt(BackAnimationController::MinTimerSpawn,
                                 BackAnimationController::MaxTimerSpawn);
}

// The bar's width in its parent's units: sprite pixels over the atlas's pixels per unit,
// times its own scale.
float WidthOf(BackgroundElement* bar) {
  // For example, 200 pixels at 100 pixels per unit and a scale of 1.5 make 3 units. A bar without
  // a sprite counts as 0 wide and so enters exactly at the edge.
  engine::SlicedSprite* sprite = bar->_slicedSprite.Get();
  if (!sprite) return 0;
  const float ppu = sprite->collection() ? sprite->collection()->pixelsPerUnit() : 100.0f;
  return sprite->dimensions().x / ppu * bar->transform()->localScale().x;
}

}  // namespace

engine::Transform* BackAnimationController::Container() {
  return _container ? _container.Get() : transform();
}

void BackAnimationController::Awake() {
  if (_created) return;
  _created = true;
  _currentTimerSpawn = DrawTimerSpawn();
  // The callback holds a handle instead of the raw pointer, so a tick that finds the controller
  // gone does nothing.
  engine::Handle<BackAnimationController> self(this);
  _tick = GlobalTimer::Tick.Add([self] {
    if (BackAnimationController* c = self.Get()) c->Tick();
  });
  // The first bars start inside the area, with x between 0 and half the width, so the background
  // is not empty until the first timed spawn.
  for (int i = 0; i < InitialElements; ++i) Spawn(false);
}

void BackAnimationController::Tick() {
  ++_countTicks;
  if (_countTicks < _currentTimerSpawn) return;
  // Too many bars: the count is kept, so a spawn follows on the first second with room.
  if (static_cast<int>(BackgroundElements.size()) > _maxElementCount) return;
  _currentTimerSpawn = DrawTimerSpawn();
  _countTicks = 0;
  for (int i = 0; i < CountSpawnElements; ++i) Spawn(true);
}

void BackAnimationController::Spawn(bool atRightEdge) {
  BackgroundElement* bar = Tarnwick::UI::Recycler::Get<BackgroundElement>();
  if (!bar) return;
  engine::Transform* container = Container();
  // Bars are reused, so colour, parent, layer and position are all set again on each spawn. The
  // position comes after the parent because it is in the container's units.
  bar->SetColor(_color);
  bar->transform()->SetParent(container, false);
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayerRecursive(bar->gameObject(),
                                                                    container->gameObject()->layer());
  // With a width of 10 and a bar 3 wide, a timed spawn starts at x = 5 + 3 = 8, outside the area.
  const float x = atRightEdge ? _size.x / 2 + WidthOf(bar) : EffectsRandom::Range(0, _size.x / 2);
  const float y = EffectsRandom::Range(-_size.y / 2, _size.y / 2);
  bar->transform()->SetLocalPosition({x, y, 0});
  BackgroundElements.emplace_back(bar);
}

void BackAnimationController::Update() {
  const float dt = engine::Time::deltaTime();
  const float leftEdge = -_size.x / 2;
  std::vector<BackgroundElement*> gone;
  // The predicate moves each bar as well as deciding whether it leaves the list. Bars destroyed
  // elsewhere are dropped without a release.
  std::erase_if(BackgroundElements, [&](engine::Handle<BackgroundElement>& handle) {
    BackgroundElement* bar = handle.Get();
    if (!bar) return true;
    engine::Transform* t = bar->transform();
    engine::Vector3 p = t->localPosition();
    p.x -= bar->Speed * dt;
    t->SetLocalPosition(p);
    if (p.x >= leftEdge) return false;
    gone.push_back(bar);
    return true;
  });
  // Released only after erase_if has finished, so no Recycler code runs while the list is being
  // rearranged.
  for (BackgroundElement* bar : gone) Tarnwick::UI::Recycler::Release(bar);
}

void BackAnimationController::OnDestroy() {
  // The timer's event is static and outlives this component, so the subscription has to be taken
  // back here.
  GlobalTimer::Tick.Remove(_tick);
}
