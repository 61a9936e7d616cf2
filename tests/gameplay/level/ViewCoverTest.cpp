// The shipped backdrop spans the level camera's view at every screen shape, wherever the
// run has taken the camera: each layer's copies, wrapped around the camera as the
// parallax wraps them, leave no gap between the view's edges. The shapes the art was
// drawn for keep the template's sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/SpriteBase.h"
#include "engine/render/TiledSprite.h"
#include "gameplay/camera/Parallax.h"
#include "gameplay/camera/ViewCover.h"
#include "gameplay/run/LevelManager.h"
#include "support/LevelParts.h"
#include "support/TestSupport.h"

namespace {

struct Shape {
  int width, height;
  bool asDrawn;  // no wider than 16:9: every sprite keeps its template size
};
void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
}

class ShippedBackdrop : public ::testing::TestWithParam<Shape> {
 protected:
  testing_support::HeadlessApp app{""};
  engine::Camera* camera = nullptr;
  engine::GameObject* backdrop = nullptr;

  void SetUp() override {
    testing_support::InstallLevelParts();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    // The level camera's lens, as its template has it.
    engine::GameObject* c = engine::GameObject::Create("Camera");
    c->transform()->SetPosition({0, 0, -10});
    camera = c->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.5f;
    LevelManager::Camera = camera;
    auto prefab = engine::Resources::Load<engine::Prefab>("Background/PlanetBackground");
    ASSERT_TRUE(prefab);
    backdrop = engine::Instantiate(*prefab);
    ASSERT_TRUE(backdrop);
    app.Step(1);
  }
  void TearDown() override { LevelManager::Camera = nullptr; }
};

// Whether the x intervals together cover [from, to] without a gap.
bool Covers(std::vector<std::pair<float, float>> spans, float from, float to) {
  std::sort(spans.begin(), spans.end());
  float reached = from;
  for (auto [a, b] : spans) {
    if (a > reached) break;
    reached = std::max(reached, b);
  }
  return reached >= to;
}

TEST_P(ShippedBackdrop, EveryLayerSpansTheViewWhereverTheCameraIs) {
  const float half = camera->ViewRect().width / 2;
  int layers = 0;
  for (Parallax* layer : backdrop->GetComponentsInChildren<Parallax>()) {
    std::vector<engine::SpriteBase*> sprites;
    for (ViewCover* cover : layer->GetComponentsInChildren<ViewCover>())
      sprites.push_back(cover->GetComponent<engine::SpriteBase>());
    if (sprites.empty()) continue;  // decoration only, such as the lava vents
    ++layers;
    const std::string name = layer->gameObject()->name();
    // A sweep over more than one wrap period; drifting layers sit anywhere against the camera.
    for (float cx = -40; cx <= 40; cx += 0.1f) {
      const float layerX = layer->OnlyOffset ? cx : cx * 0.37f;
      layer->transform()->SetPosition({layerX, 0, 0});
      layer->WrapChildren(cx);
      std::vector<std::pair<float, float>> spans;
      for (engine::SpriteBase* s : sprites) spans.emplace_back(s->bounds().min().x, s->bounds().max().x);
      ASSERT_TRUE(Covers(spans, cx - half, cx + half)) << name << " leaves a gap with the camera at x " << cx;
    }
  }
  EXPECT_EQ(layers, 3) << "sky, mountains and rocks";
}

TEST_P(ShippedBackdrop, TiledLayersGrowByWholeTilesEachSideAndOnlyWhenTheViewNeedsIt) {
  auto prefab = engine::Resources::Load<engine::Prefab>("Background/PlanetBackground");
  engine::GameObject* authored = engine::Instantiate(*prefab);  // not yet fitted: Awake only
  const auto fitted = backdrop->GetComponentsInChildren<engine::SpriteBase>();
  const auto original = authored->GetComponentsInChildren<engine::SpriteBase>();
  ASSERT_EQ(fitted.size(), original.size());
  for (size_t i = 0; i < fitted.size(); ++i) {
    const std::string name = fitted[i]->gameObject()->name();
    if (!fitted[i]->GetComponent<ViewCover>()) continue;
    auto* tiled = dynamic_cast<engine::TiledSprite*>(fitted[i]);
    if (tiled) {
      const float grown =
          tiled->dimensions().x - dynamic_cast<engine::TiledSprite*>(original[i])->dimensions().x;
      const float tile = tiled->CurrentSprite()->rect.width;
      // The pattern's phase at the left edge stays: a whole tile more on each side.
      EXPECT_FLOAT_EQ(std::fmod(grown, 2 * tile), 0) << name;
      if (GetParam().asDrawn) {
        EXPECT_EQ(grown, 0) << name;
      }
    } else if (GetParam().asDrawn) {
      EXPECT_EQ(fitted[i]->scale().x, original[i]->scale().x) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShippedBackdrop,
                         ::testing::Values(Shape{1024, 768, true}, Shape{960, 540, true},
                                           Shape{1280, 720, true}, Shape{1680, 720, false},
                                           Shape{1600, 400, false}, Shape{3200, 400, false},
                                           Shape{2500, 500, false}, Shape{300, 1000, true}));

}  // namespace
