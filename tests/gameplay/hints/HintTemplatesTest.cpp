// The shipped hint templates build cleanly with their art, so a level author can place them.
#include "HintsFixture.h"
#include "engine/render/SpriteBase.h"

namespace hints_test {
namespace {

TEST_F(HintsTest, EveryHintTemplateBuildsWithItsArt) {
  testing_support::LogCapture log;
  for (const char* path :
       {"Prefabs/TapHint", "Prefabs/HoldHint", "Prefabs/HoldZone", "Prefabs/CutScene", "UI/Pool/Hand"}) {
    engine::GameObject* g = Place(path, 20);
    ASSERT_TRUE(g) << path;
    for (engine::SpriteBase* s : g->GetComponentsInChildren<engine::SpriteBase>(true)) {
      ASSERT_TRUE(s->collection()) << path;
      EXPECT_GE(s->collection()->FindSpriteId(s->spriteName()), 0) << path << ": " << s->spriteName();
    }
  }
  for (const char* name : {"Hand", "Hand2"}) {
    auto sheet = engine::Resources::Load<engine::SpriteCollection>("Sprites/Hints");
    ASSERT_TRUE(sheet);
    EXPECT_GE(sheet->FindSpriteId(name), 0) << name;
  }
  app.Step(2);
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace hints_test
