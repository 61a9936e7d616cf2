/*
 * Awake records the sprite's authored scale and, for a tiled sprite, its dimensions; Update calls
 * Cover when the camera's view width changes. Cover computes each fit from the authored values
 * rather than the current ones, so repeated fits do not add up and a narrower view brings the
 * sprite back. Awake must therefore run before Cover.
 */
#include "gameplay/camera/ViewCover.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/render/TiledSprite.h"
#include "gameplay/run/LevelManager.h"

void RegisterViewCover() {
  engine::ComponentRegistry::Register<ViewCover>(
      "ViewCover", [](engine::FieldTable<ViewCover>& f) { f.Field("Slack", &ViewCover::Slack); });
}

void ViewCover::Awake() {
  engine::SpriteBase* sprite = GetComponent<engine::SpriteBase>();
  sprite_ = sprite;
  if (!sprite) return;
  authoredScale_ = sprite->scale();
  if (auto* tiled = dynamic_cast<engine::TiledSprite*>(sprite)) authoredDimensions_ = tiled->dimensions();
}

void ViewCover::Update() {
  engine::Camera* camera = LevelManager::Camera.Get();
  if (!camera) return;
  const float width = camera->ViewRect().width;
  // The stored width starts at -1, so the first real view width counts as a change.
  if (width == lastViewWidth_) return;
  lastViewWidth_ = width;
  Cover(width);
}

void ViewCover::Cover(float viewWidth) {
  engine::SpriteBase* sprite = sprite_.Get();
  const engine::SpriteDefinition* def = sprite ? sprite->CurrentSprite() : nullptr;
  if (!def || def->rect.width <= 0) return;
  // World width of one sprite pixel along x, scales of the sprite and its node included.
  const float nodeScale = std::fabs(transform()->lossyScale().x);
  // Uses the authored scale because the current one may already hold the factor of an earlier fit.
  const float unitsPerPixel =
      sprite->GetUntransformedBounds().size().x / def->rect.width * std::fabs(authoredScale_.x) * nodeScale;
  if (unitsPerPixel <= 0) return;
  const float neededHalf = viewWidth / 2 + Slack;

  if (auto* tiled = dynamic_cast<engine::TiledSprite*>(sprite)) {
    // With an authored half of 10, a needed half of 13 and a tile of 2, ceil(3 / 2) gives 2 tiles
    // on each side, so the width grows by 4 tiles. Dimensions are in sprite pixels, hence the
    // multiplication by rect.width and not by tile.
    const float authoredHalf = authoredDimensions_.x * unitsPerPixel / 2;
    const float tile = def->rect.width * unitsPerPixel;
    // Whole tiles on each side keep the left edge on the pattern's phase.
    const float tiles = neededHalf > authoredHalf ? std::ceil((neededHalf - authoredHalf) / tile) : 0;
    tiled->SetDimensions({authoredDimensions_.x + 2 * tiles * def->rect.width, authoredDimensions_.y});
    return;
  }
  const float authoredHalf = def->rect.width * unitsPerPixel / 2;
  // A needed half of 12 against an authored half of 10 gives 1.2. The factor is never below 1, and
  // y and z keep their authored scale.
  const float factor = neededHalf > authoredHalf ? neededHalf / authoredHalf : 1;
  sprite->SetScale({authoredScale_.x * factor, authoredScale_.y, authoredScale_.z});
}
