// Templates are expanded as the game builds them, so a trigger on the Ground layer is
// found however deep a copy puts it, and a copy's overrides count.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"
#include "tools/levelcheck/src/LevelChecker.h"
#include "tools/levelcheck/src/TemplateExpander.h"

namespace {

using Json = nlohmann::json;
using levelcheck::TemplateExpander;

class TemplateExpanderTest : public ::testing::Test {
 protected:
  void SetUp() override { levelcheck::LevelChecker::PrepareEngine(RR_ASSETS_DIR); }

  std::vector<std::string> GroundTriggers(const char* node) {
    Json expanded;
    std::string error;
    EXPECT_TRUE(expander_.ExpandNode(Json::parse(node), expanded, error)) << error;
    return TemplateExpander::GroundTriggers(expanded);
  }

  TemplateExpander expander_;
};

TEST_F(TemplateExpanderTest, FindsGroundTriggersAtAnyDepth) {
  struct Case {
    const char* node;
    std::vector<std::string> found;
  } cases[] = {
      // The shipped tile keeps its trigger off the Ground layer; its solid part is on it.
      {R"({"template": "Prefabs/FallingTile"})", {}},
      {R"({"template": "Prefabs/FallingTile", "children": [
          {"name": "Lip", "layer": "Ground", "components": [{"type": "CircleCollider2D", "isTrigger": true}]}]})",
       {"FallingTile/Lip"}},
      // A copy's layer replaces its template's.
      {R"({"template": "Prefabs/FallingTile", "layer": "Ground"})", {"FallingTile"}},
      // A copy inside a plain node, with the layer by number.
      {R"({"name": "Holder", "children": [{"template": "Prefabs/Killer", "layer": 8}]})", {"Holder/Killer"}},
      // A copy's component entry sets fields on the template's component: no trigger left.
      {R"({"template": "Prefabs/Killer", "layer": "Ground",
           "components": [{"type": "BoxCollider2D", "isTrigger": false}]})",
       {}},
      // A solid collider on the Ground layer is what the ground is made of.
      {R"({"name": "Floor", "layer": "Ground", "components": [{"type": "BoxCollider2D"}]})", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(GroundTriggers(c.node), c.found) << c.node;
}

TEST_F(TemplateExpanderTest, AMissingNestedTemplateIsAnError) {
  testing_support::LogCapture quiet;
  Json expanded;
  std::string error;
  EXPECT_FALSE(expander_.ExpandNode(Json::parse(R"({"children": [{"template": "Prefabs/Nowhere"}]})"),
                                    expanded, error));
  EXPECT_EQ(error, "no template 'Prefabs/Nowhere'");
  EXPECT_EQ(expander_.Expanded("Prefabs/Nowhere", error), nullptr) << "a failure is remembered, not retried";
}

TEST_F(TemplateExpanderTest, RootBoxHasTheTemplatesSizeAndOffset) {
  std::string error;
  const Json* killer = expander_.Expanded("Prefabs/Killer", error);
  ASSERT_TRUE(killer) << error;
  engine::Vector2 offset, size;
  ASSERT_TRUE(TemplateExpander::RootBox(*killer, offset, size));
  EXPECT_GT(size.x, 0);
  EXPECT_GT(size.y, 0);
  Json scaled = Json::parse(R"({"scale": [2, 3, 1], "components": [
      {"type": "BoxCollider2D", "size": [1, 2], "offset": [0.5, 1]}]})");
  ASSERT_TRUE(TemplateExpander::RootBox(scaled, offset, size));
  EXPECT_EQ(size.x, 2);
  EXPECT_EQ(size.y, 6);
  EXPECT_EQ(offset.x, 1);
  EXPECT_EQ(offset.y, 3);
  EXPECT_FALSE(TemplateExpander::RootBox(Json::parse(R"({"components": []})"), offset, size));
}

}  // namespace
