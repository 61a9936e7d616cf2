// A list of 1,000 items flung back and forth: no element is made or lost while it
// scrolls, positions stay finite, and it comes to rest inside its range.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "support/TestSupport.h"
#include "ui/core/InputManager.h"
#include "ui/core/UICamera.h"
#include "ui/lists/VerticalListView.h"

namespace {

using namespace Tarnwick::UI;

TEST(LongList, ScrollingThroughAThousandItemsKeepsEveryElementAndSettles) {
  testing_support::HeadlessApp app("Test");
  engine::Screen::SetSize(600, 1000);
  auto* cam = engine::GameObject::Create("UICamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->orthographicSize = 5;
  cam->AddComponent<UICamera>();
  InputManager::Init();
  auto* go = engine::GameObject::Create("List");
  go->AddComponent<engine::BoxCollider>()->size = {2, 8, 1};
  auto* container = engine::GameObject::Create("Container", go->transform());
  auto* list = go->AddComponent<VerticalListView>();
  list->Container = container->transform();
  list->Space = 0.1f;
  for (int i = 0; i < 1000; ++i) {
    auto* e = engine::GameObject::Create("Cell")->AddComponent<ListElement>();
    e->SetSize({1.8f, 1});
    list->Add(e);
  }
  app.Step();
  float furthest = 0;
  for (int fling = 0; fling < 40; ++fling) {
    float dir = fling < 30 ? 1.0f : -1.0f;  // towards the end, then back
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {300, 500 - dir * 150});
    app.Step();
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {300, 500 + dir * 150});
    app.Step(2);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {300, 500 + dir * 150});
    for (int f = 0; f < 60; ++f) {
      app.Step();
      float y = container->transform()->localPosition().y;
      ASSERT_TRUE(std::isfinite(y));
      furthest = std::max(furthest, y);
    }
  }
  EXPECT_GT(furthest, 500.0f);  // it really went a long way down the list
  EXPECT_EQ(list->Count(), 1000);
  EXPECT_EQ(engine::FindObjectsOfType<ListElement>(true).size(), 1000u);
  app.Step(600);
  EXPECT_EQ(list->Velocity(), 0);
  float n = list->ContainerNormalizedPosition();
  EXPECT_GE(n, 0.0f);
  EXPECT_LE(n, 1.0f);
}

}  // namespace
