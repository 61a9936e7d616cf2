#pragma once
// A row of hearts under a character: taking hearts from the pool and giving them back,
// and the one layout rule every row follows (the cards, the carousel's strips).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "meta/LivesIndicator.h"

namespace LivesRow {

constexpr float kSpacing = 0.15f;

// Left to right, one heart width plus the spacing apart, centred on the container, each
// 0.01 nearer the camera than the one before; the container shrinks (never grows) so the
// row fits in `width`.
void Arrange(engine::GameObject* container, float width,
             const std::vector<engine::Handle<LivesIndicator>>& list);
// A heart from the pool on the layer, under the container, shown and appended.
LivesIndicator* Take(engine::GameObject* container, int layer, LivesStatus status,
                     std::vector<engine::Handle<LivesIndicator>>& list);
// Every heart back to the pool; the list emptied.
void ReleaseAll(std::vector<engine::Handle<LivesIndicator>>& list);

}  // namespace LivesRow
