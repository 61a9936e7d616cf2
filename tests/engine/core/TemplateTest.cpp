/*
 * Builds game objects from JSON templates and checks the result, the error messages and loading by
 * path. RegisterTypes tells the engine which enum names, record fields and component fields JSON
 * may use. Prefab::FromText then parses and validates a text, giving null on any error tested
 * here, and Instantiate makes copies whose references point inside the same copy. A node may name
 * another template, which is looked up under the Resources root, so such tests write files to a
 * temporary directory and set the root first.
 */
#include <gtest/gtest.h>

#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "support/TestSupport.h"

namespace {

enum class Kind { Small, Big };

struct Reward {
  int coins = 0;
  std::string label;
};

class Coin : public engine::Behaviour {
 public:
  int value = 1;
  float spin = 0;
  Kind kind = Kind::Small;
  engine::Color tint;
  std::vector<int> steps;
  Reward reward;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Coin> partner;
  bool awokeWithTarget = false;
  // Notes whether target was wired before Awake. A check after Instantiate could not tell, since
  // by then the reference is set either way.
  void Awake() override { awokeWithTarget = static_cast<bool>(target); }
};

// SetUp calls this for every test, so registering the same types again has to work. The strings
// are the keys and values used in the JSON.
void RegisterTypes() {
  engine::EnumRegistry::Register<Kind>({{"Small", Kind::Small}, {"Big", Kind::Big}});
  engine::RegisterRecord<Reward>([](auto& f) {
    f.Field("coins", &Reward::coins);
    f.Field("label", &Reward::label);
  });
  engine::ComponentRegistry::Register<Coin>("Coin", [](engine::FieldTable<Coin>& f) {
    f.Field("value", &Coin::value)
        .Field("spin", &Coin::spin)
        .Field("kind", &Coin::kind)
        .Field("tint", &Coin::tint)
        .Field("steps", &Coin::steps)
        .Field("reward", &Coin::reward)
        .Field("target", &Coin::target)
        .Field("partner", &Coin::partner);
  });
}

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTypes(); }
  testing_support::HeadlessApp app;
};

// Reference paths start at the node that holds the component: "Glow" is its child and "Glow/Inner"
// its grandchild. partner is a handle to a Coin, so Inner needs a Coin of its own.
const char* kGood = R"({
  "name": "Pickup", "tag": "Coin", "layer": 9, "position": [1, 2, 0], "scale": [2, 2, 1],
  "components": [ { "type": "Coin", "value": 5, "spin": 1.5, "kind": "Big", "tint": "#FF000080",
                    "steps": [1, 2, 3], "reward": { "coins": 7, "label": "x" },
                    "target": "Glow", "partner": "Glow/Inner" } ],
  "children": [ { "name": "Glow", "active": false,
                  "children": [ { "name": "Inner", "components": [ { "type": "Coin" } ] } ] } ]
})";

TEST_F(TemplateTest, InstantiateCopiesFieldsAndWiresReferencesBeforeAwake) {
  auto prefab = engine::Prefab::FromText(kGood, "Pickup.json");
  ASSERT_TRUE(prefab);
  engine::GameObject* a = engine::Instantiate(*prefab);
  // The position given here replaces the template's [1, 2, 0].
  engine::GameObject* b = engine::Instantiate(*prefab, engine::Vector3{10, 0, 0});
  ASSERT_TRUE(a && b);
  auto* coin = a->GetComponent<Coin>();
  EXPECT_EQ(a->tag(), "Coin");
  EXPECT_EQ(a->layer(), 9);
  EXPECT_EQ(coin->value, 5);
  EXPECT_EQ(coin->kind, Kind::Big);
  // The last two digits of #FF000080 are alpha: hex 80 is 128, and 128/255 is about 0.502.
  EXPECT_NEAR(coin->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(coin->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(coin->reward.coins, 7);
  EXPECT_TRUE(coin->awokeWithTarget);
  EXPECT_EQ(coin->target->name(), "Glow");
  // Glow is inactive in the template, and the reference reaches it all the same.
  EXPECT_FALSE(coin->target->activeSelf());
  // Each copy refers into itself, not into the other copy.
  EXPECT_TRUE(coin->partner->transform()->IsChildOf(a->transform()));
  EXPECT_TRUE(b->GetComponent<Coin>()->partner->transform()->IsChildOf(b->transform()));
  EXPECT_EQ(b->transform()->position(), (engine::Vector3{10, 0, 0}));
}

// One broken template with the text its error has to contain.
struct BadCase {
  const char* name;
  const char* json;
  const char* message;  // expected in the error, with the JSON path
};
// GoogleTest finds this by argument-dependent look-up and uses it to show the parameter; without
// it a failure would print raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name << ": " << c.json;
}

// Inherits SetUp, so Coin is registered and a case fails for its own fault, not for an unknown
// type.
class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateErrors, NameTheFileAndThePath) {
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::Prefab::FromText(GetParam().json, "Broken.json"));
  // Exactly one message names the file, so one fault gives one report and not a chain of them.
  EXPECT_EQ(log.Count("Broken.json"), 1);
  EXPECT_EQ(log.Count(GetParam().message), 1) << GetParam().name;
  // Nothing of the failed build is left behind.
  EXPECT_EQ(engine::FindObjectsOfType<Coin>(true).size(), 0u);
}

// Paths count array elements from 0: /children/0/components/0/steps/1 is the second step of the
// first component of the first child. Where a case gives only the end of the message, the path in
// front of it is not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BadCase{"unknown type", R"({"components": [{"type": "Nope"}]})",
                "/components/0/type: unknown component type 'Nope'"},
        BadCase{"unknown field", R"({"components": [{"type": "Coin", "valeu": 1}]})",
                "/components/0/valeu: unknown field 'valeu' of Coin"},
        BadCase{"wrong kind", R"({"components": [{"type": "Coin", "value": "five"}]})",
                "/components/0/value: expected a whole number"},
        BadCase{"bad enum", R"({"components": [{"type": "Coin", "kind": "Huge"}]})",
                "unknown enumeration value 'Huge'"},
        BadCase{"bad reference", R"({"components": [{"type": "Coin", "target": "Missing"}]})",
                "/components/0/target: bad reference 'Missing'"},
        BadCase{"reference out of the template", R"({"components": [{"type": "Coin", "target": "../.."}]})",
                "bad reference '../..'"},
        BadCase{"wrong component at reference",
                R"({"components": [{"type": "Coin", "partner": "Kid"}], "children": [{"name": "Kid"}]})",
                "the node has no such component"},
        BadCase{"nested child error",
                R"({"children": [{"name": "K", "components": [{"type": "Coin", "steps": [1, "x"]}]}]})",
                "/children/0/components/0/steps/1: expected a whole number"},
        BadCase{"unknown node key", R"({"colour": 1})", "/colour: unknown node key"},
        BadCase{"not json", R"({"name": )", "not valid JSON"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores here, so "unknown type" becomes
      // "unknown_type". Case names must stay distinct after that change. The cast is needed
      // because std::isalnum is undefined for negative char values.
      std::string n = info.param.name;
      for (auto& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(TemplateTest, ResourcesLoadTemplatesByPathAndMissingGivesNull) {
  testing_support::TempDir dir;
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "General/Pickup.json", kGood));
  // Resource paths are relative to this root and leave out the extension: "General/Pickup" reads
  // General/Pickup.json.
  engine::Resources::SetRoot(dir.path());
  auto p = engine::Resources::Load<engine::Prefab>("General/Pickup");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->name(), "Pickup");
  EXPECT_EQ(engine::Resources::Load<engine::Prefab>("General/Pickup"), p);  // cached
  EXPECT_FALSE(engine::Resources::Load<engine::Prefab>("General/Nothing"));
  // A path that climbs out of the root with ".." gives null.
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("../etc/passwd"));
  // The same file can be loaded as another asset type; as a TextAsset it keeps its raw text. The
  // request completes during the next frame.
  auto req = engine::Resources::LoadAsync<engine::TextAsset>("General/Pickup");
  EXPECT_FALSE(req.isDone());
  app.Step();
  ASSERT_TRUE(req.isDone());
  EXPECT_NE(req.asset()->text.find("Pickup"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(TemplateTest, NodesCanCopyOtherTemplatesAndOverrideThem) {
  testing_support::TempDir dir;
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "Prefabs/Pickup.json", kGood));
  // Names itself, so building it must end in an error instead of recursing forever.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir / "Prefabs/Loop.json", R"({"template": "Prefabs/Loop"})"));
  // Has to come before FromText, which already resolves the templates that nodes name.
  engine::Resources::SetRoot(dir.path());
  // The first child overrides name, position and one Coin field of its copy and adds a child; the
  // second takes the template as it is.
  auto level = engine::Prefab::FromText(R"({"name": "Level", "children": [
      {"template": "Prefabs/Pickup", "name": "Big", "position": [5, 0, 0],
       "components": [{"type": "Coin", "value": 50}], "children": [{"name": "Extra"}]},
      {"template": "Prefabs/Pickup"}]})",
                                        "Level.json");
  ASSERT_TRUE(level);
  engine::GameObject* g = engine::Instantiate(*level);
  ASSERT_TRUE(g);
  engine::Transform* big = g->transform()->Find("Big");
  ASSERT_TRUE(big);
  auto coins = big->gameObject()->GetComponents<Coin>();
  ASSERT_EQ(coins.size(), 1u);  // fields set on the copy's coin, not a second coin
  EXPECT_EQ(coins[0]->value, 50);
  EXPECT_EQ(coins[0]->kind, Kind::Big);  // the rest kept from the template
  EXPECT_EQ(coins[0]->target->name(), "Glow");
  EXPECT_TRUE(coins[0]->target->transform()->IsChildOf(big));
  // Listed children are added to the template's own: Extra is there, and Glow was found above.
  EXPECT_NE(big->Find("Extra"), nullptr);
  EXPECT_EQ(big->localPosition(), (engine::Vector3{5, 0, 0}));
  // The node without overrides keeps the template's name.
  EXPECT_NE(g->transform()->Find("Pickup"), nullptr);

  testing_support::LogCapture log;
  EXPECT_FALSE(engine::Prefab::FromText(R"({"template": "Prefabs/Loop"})", "Outer.json"));
  EXPECT_FALSE(engine::Prefab::FromText(R"({"template": "Prefabs/Missing"})", "Outer.json"));
  EXPECT_TRUE(log.Has("unknown template 'Prefabs/Missing'"));
}

}  // namespace
