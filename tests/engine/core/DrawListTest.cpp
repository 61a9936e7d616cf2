// The enabled renderers and cameras are kept as they enable and disable, in the order a
// walk of the loaded scenes finds them (their draw order), through every change to the
// hierarchy that reorders them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Renderer;

struct Drawn : Renderer {};

// What a walk of the scenes finds: the order the lists must keep.
std::vector<Renderer*> WalkedRenderers() {
  // The result is built afresh from the scenes on each call, so it doesn't lean on the enabled
  // list it is compared with.
  std::vector<Renderer*> out;
  for (Renderer* r : engine::FindObjectsOfType<Renderer>())
    if (r->enabled()) out.push_back(r);
  return out;
}
std::vector<Camera*> WalkedCameras() {
  std::vector<Camera*> out;
  for (Camera* c : engine::FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// Turns a list into text so that a mismatch prints object names rather than addresses. An object
// with two renderers appears twice, as C does once it is given its second one.
std::string Names(const std::vector<Renderer*>& rs) {
  std::string s;
  for (Renderer* r : rs) s += r->gameObject()->name() + " ";
  return s;
}

// The steps run on one hierarchy and each starts from what the ones before it left, so moving or
// dropping a step changes what the later ones exercise.
TEST(DrawList, KeepsTheSceneOrderThroughEveryChange) {
  testing_support::HeadlessApp app;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* c = GameObject::Create("C");
  GameObject* a1 = GameObject::Create("A1", a->transform());
  GameObject* a2 = GameObject::Create("A2", a->transform());
  // Renderers are added to A, B and C before A1 and A2, so the order of adding is not the
  // parent-by-parent order of the hierarchy.
  for (GameObject* g : {a, b, c, a1, a2}) g->AddComponent<Drawn>();
  Camera* cam1 = c->AddComponent<Camera>();
  Camera* cam2 = a1->AddComponent<Camera>();

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // A1 goes under C and later back out to the root. That second move has to come before C is
  // destroyed, or A1 and its camera would go with C.
  const Step steps[] = {
      {"as created", [] {}},
      {"a middle one disabled", [&] { a1->GetComponent<Drawn>()->SetEnabled(false); }},
      {"and enabled again", [&] { a1->GetComponent<Drawn>()->SetEnabled(true); }},
      {"a subtree deactivated", [&] { a->SetActive(false); }},
      {"and activated again", [&] { a->SetActive(true); }},
      {"a child moved under a later root", [&] { a1->transform()->SetParent(c->transform()); }},
      {"a root moved first among its siblings", [&] { c->transform()->SetAsFirstSibling(); }},
      {"a second renderer on an early object", [&] { c->AddComponent<Drawn>(); }},
      {"a new child of the first root",
       [&] { GameObject::Create("C9", c->transform())->AddComponent<Drawn>(); }},
      {"a camera disabled", [&] { cam1->SetEnabled(false); }},
      {"a camera's object moved", [&] { a1->transform()->SetParent(nullptr); }},
      {"an object moved to another scene",
       [&] {
         engine::Scene* other = engine::SceneManager::CreateScene("Other");
         engine::SceneManager::MoveGameObjectToScene(b, other);
       }},
      {"a subtree destroyed", [&] { engine::DestroyImmediate(c); }},
      {"a renderer destroyed", [&] { engine::DestroyImmediate(a2->GetComponent<Drawn>()); }},
  };
  (void)cam2;
  // The expected order is walked again after each change instead of being written out by hand. A
  // failed EXPECT names the step and lets the remaining steps run.
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(Names(Renderer::enabledRenderers()), Names(WalkedRenderers())) << s.what;
    EXPECT_EQ(Camera::allCameras(), WalkedCameras()) << s.what;
  }
}

}  // namespace
