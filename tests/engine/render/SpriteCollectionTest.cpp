// Sprite collections: lookup by name and id, definitions' bounds, and files that are bad.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "RenderFixtures.h"
#include "engine/render/SimpleSprite.h"

using namespace engine;
using namespace render_test;

namespace {

class Collections : public RenderTest {
 protected:
  void SetUp() override { Start(false); }
};

TEST_F(Collections, SpritesAreFoundByNameAndAMissingNameGivesIdZeroWithAnError) {
  auto c = Collection();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->count(), 4);
  // Ids are positions in the JSON's sprite list, counted from zero.
  EXPECT_EQ(c->GetSpriteIdByName("Green"), 2);
  EXPECT_EQ(c->definition(2)->name, "Green");
  // Capturing starts after the good lookups, so the one error belongs to "Nope".
  testing_support::LogCapture log;
  EXPECT_EQ(c->GetSpriteIdByName("Nope"), 0);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Has("Sprites/Test has no sprite 'Nope'"));
  // Zero is also the id of "Red", so a caller that must tell a missing name from the first sprite
  // needs FindSpriteId and its -1.
  EXPECT_EQ(c->FindSpriteId("Nope"), -1);
  // 4 is one past the last id; ids out of range on either side give null.
  EXPECT_EQ(c->definition(4), nullptr);
  EXPECT_EQ(c->definition(-1), nullptr);
}

TEST_F(Collections, ASpriteSetByAnUnknownNameShowsSpriteZero) {
  testing_support::LogCapture log;
  auto* s = GameObject::Create("S")->AddComponent<SimpleSprite>();
  s->SetSprite(Collection(), "Missing");
  EXPECT_EQ(s->spriteId(), 0);
  EXPECT_EQ(s->spriteName(), "Red");
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(Collections, RectsReadFromTheTopAndLandOnTheRightTexels) {
  auto c = Collection();
  // "Blue" is at file row 4 of an 8-row atlas: texture rows 0..3, the lower half.
  const SpriteDefinition* blue = c->definition(c->GetSpriteIdByName("Blue"));
  // The loader turns the rect over: 8 rows less file row 4 less height 4 leaves y 0. "Red" at file
  // row 0 lands at 8 - 0 - 4 = 4.
  EXPECT_EQ(blue->rect, (Rect{0, 0, 4, 4}));
  // 4 of 16 columns and 4 of 8 rows.
  EXPECT_EQ(blue->uv, (Rect{0, 0, 0.25f, 0.5f}));
  EXPECT_EQ(c->texture()->GetPixel(1, 1), kBlue);
  const SpriteDefinition* red = c->definition(0);
  EXPECT_EQ(red->rect, (Rect{0, 4, 4, 4}));
  EXPECT_EQ(c->texture()->GetPixel(1, 5), kRed);
}

TEST_F(Collections, DefinitionBoundsFollowThePivotAndPixelsPerUnit) {
  // This replaces the JSON that Start wrote, while the atlas is drawn again just as before.
  WriteTestCollection(assets.path(), R"({"pixelsPerUnit": 2, "sprites": [
      {"name": "Centred", "rect": [0, 0, 4, 8]},
      {"name": "Corner", "rect": [0, 0, 4, 8], "pivot": [0, 0]}]})");
  Resources::SetRoot(assets.path());  // forget the cached collection
  auto c = Collection();
  ASSERT_NE(c, nullptr);
  Bounds centred = c->GetBounds(0), corner = c->GetBounds(1);
  EXPECT_EQ(centred.center, (Vector3{0, 0, 0}));
  // 4x8 pixels at 2 pixels a unit make 2x4 units. With no "pivot" given the box is centred on the
  // origin; a pivot of [0, 0] puts its lower left corner there.
  EXPECT_EQ(centred.size(), (Vector3{2, 4, 0}));
  EXPECT_EQ(corner.min(), (Vector3{0, 0, 0}));
  EXPECT_EQ(corner.max(), (Vector3{2, 4, 0}));
}

TEST_F(Collections, WorldBoundsTakeTheTransformAndSpriteScaleEvenWhenInactive) {
  GameObject* g = GameObject::Create("S");
  g->transform()->SetPosition({10, 5, 1});
  g->transform()->SetLocalScale({2, 2, 1});
  auto* s = g->AddComponent<SimpleSprite>();
  s->SetSprite(Collection(), "Red");  // 4x4 units
  s->SetScale({1, 0.5f, 1});
  g->SetActive(false);
  Bounds b = s->bounds();
  EXPECT_EQ(b.center, (Vector3{10, 5, 1}));
  // Both scales multiply: 4 * 2 * 1 = 8 wide and 4 * 2 * 0.5 = 4 high.
  EXPECT_EQ(b.size(), (Vector3{8, 4, 0}));
  // GetBounds takes the sprite's scale but not the transform, giving 4x2; GetUntransformedBounds
  // leaves out both and gives the plain 4x4.
  EXPECT_EQ(s->GetBounds().size(), (Vector3{4, 2, 0}));
  EXPECT_EQ(s->GetUntransformedBounds().size(), (Vector3{4, 4, 0}));
}

// One way to spoil the good collection that Start has written. An unset field leaves its part of
// that collection alone, so each case fails for a single reason.
struct BadFile {
  const char* what;
  std::string json;  // empty: no JSON file is written
  bool removePng;
  const char* logged;
  const char* pngBytes = nullptr;  // replaces the atlas when set
};
// GoogleTest finds this overload through the type's namespace and uses it to describe the
// parameter in its output.
void PrintTo(const BadFile& c, std::ostream* os) {
  *os << c.what << " (logs \"" << c.logged << "\")";
}

class BadCollections : public RenderTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  void SetUp() override { Start(false); }
};

TEST_P(BadCollections, LoadAsNullWithAnErrorNamingTheFile) {
  const BadFile& p = GetParam();
  std::string dir = assets / "Sprites";
  if (p.removePng) std::filesystem::remove(dir + "/Test.png");
  if (p.pngBytes) std::ofstream(dir + "/Test.png", std::ios::trunc | std::ios::binary) << p.pngBytes;
  // With an empty string the good JSON from Start stays in place, so the atlas is the only thing
  // wrong.
  if (!p.json.empty()) std::ofstream(dir + "/Test.json", std::ios::trunc) << p.json;
  testing_support::LogCapture log;
  // Nothing has loaded the collection before this, so no cached copy can hide the spoiled files.
  EXPECT_EQ(Resources::Load<SpriteCollection>("Sprites/Test"), nullptr);
  EXPECT_GE(log.Errors(), 1);
  EXPECT_TRUE(log.Has("Test.json")) << p.what;
  EXPECT_TRUE(log.Has(p.logged)) << p.what;
}

// The numbers just break one rule each: a rect from x 14 with width 4 ends at 18 in a 16-pixel
// atlas, and borders of 3 + 3 don't fit a width of 4.
INSTANTIATE_TEST_SUITE_P(
    Files, BadCollections,
    ::testing::Values(
        BadFile{"missing PNG", "", true, "can't load its atlas"},
        BadFile{"PNG that does not decode", "", false, "can't load its atlas", "not a png"},
        BadFile{"bad JSON", "{ \"sprites\": [", false, "not valid JSON"},
        BadFile{"no sprites array", "{}", false, "\"sprites\" must be an array"},
        BadFile{"rect outside the atlas", R"({"sprites": [{"name": "A", "rect": [14, 0, 4, 4]}]})", false,
                "does not lie inside the atlas"},
        BadFile{"borders wider than the rect",
                R"({"sprites": [{"name": "A", "rect": [0, 0, 4, 4], "border": [3, 0, 3, 0]}]})", false,
                "\"border\""},
        BadFile{"duplicate name",
                R"({"sprites": [{"name": "A", "rect": [0, 0, 4, 4]}, {"name": "A", "rect": [0, 0, 4, 4]}]})",
                false, "comes earlier"},
        BadFile{"atlas outside its folder", R"({"texture": "../Test.png", "sprites": []})", false,
                "beside the collection"},
        BadFile{"zero pixels per unit", R"({"pixelsPerUnit": 0, "sprites": []})", false, "pixelsPerUnit"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "missing PNG" becomes
      // "missing_PNG". Names must also be unique, so two cases may not differ in punctuation
      // alone.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// A path with no collection is not an error in itself, unlike a file that is there but bad, which
// logs at least one.
TEST_F(Collections, AMissingCollectionIsNullWithoutAnError) {
  testing_support::LogCapture log;
  EXPECT_EQ(Resources::Load<SpriteCollection>("Sprites/Nothing"), nullptr);
  EXPECT_EQ(log.Errors(), 0);  // the caller says what the missing path means
}

}  // namespace
