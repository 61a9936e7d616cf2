// Components found by type, through any of their bases, the first time and every time
// after (the answer for a class is remembered).
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/TestSupport.h"

namespace {

using engine::GameObject;

struct Marker {
  virtual ~Marker() = default;
  int mark = 7;
};

// The Component part is not the first base, so the Marker part sits before it.
class Marked : public Marker, public engine::Behaviour {};
class Plain : public engine::Behaviour {};

TEST(ComponentLookup, FindsEachComponentThroughEveryBaseOnEveryCall) {
  testing_support::HeadlessApp app;
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  Plain* plain = root->AddComponent<Plain>();
  Marked* marked = child->AddComponent<Marked>();
  Marked* second = root->AddComponent<Marked>();
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(root->GetComponent<Plain>(), plain);
    EXPECT_EQ(child->GetComponent<Plain>(), nullptr);
    Marker* m = child->GetComponent<Marker>();
    ASSERT_EQ(m, static_cast<Marker*>(marked));
    EXPECT_EQ(m->mark, 7);
    EXPECT_EQ(child->GetComponent<engine::Behaviour>(), static_cast<engine::Behaviour*>(marked));
    std::vector<Marker*> all = root->GetComponentsInChildren<Marker>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], static_cast<Marker*>(second));
    EXPECT_EQ(all[1], static_cast<Marker*>(marked));
    EXPECT_EQ(root->GetComponents<engine::Behaviour>().size(), 2u);
  }
}

}  // namespace
