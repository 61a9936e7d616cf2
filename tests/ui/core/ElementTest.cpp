/*
 * Checks the bounding box an element computes from the renderers below it, and its position
 * shorthands. The box starts as a point at the element's position and grows over each renderer's
 * bounds except those of particle systems. It is computed once and kept until RecalculateBounds is
 * called, so tests must ask again after changing a renderer.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "support/TestSupport.h"
#include "ui/core/Element.h"

namespace {

using Tarnwick::UI::Element;

// A renderer with a fixed world box.
class BoxRenderer : public engine::Renderer {
 public:
  engine::Bounds box;
  engine::Bounds bounds() const override { return box; }
};

Element* MakeElement(engine::Vector3 at) {
  auto* go = engine::GameObject::Create("Element");
  go->transform()->SetPosition(at);
  return go->AddComponent<Element>();
}

TEST(Element, WithoutRenderersTheBoxIsAPointAtItsPosition) {
  testing_support::HeadlessApp app;
  auto* e = MakeElement({2, 3, 1});
  EXPECT_EQ(e->Width(), 0);
  EXPECT_EQ(e->Height(), 0);
  EXPECT_EQ(e->MinX(), 2);
  EXPECT_EQ(e->MaxX(), 2);
  EXPECT_EQ(e->MinY(), 3);
  EXPECT_EQ(e->MaxY(), 3);
}

TEST(Element, BoxEnclosesRenderersBelowEvenInactiveButNotParticles) {
  testing_support::HeadlessApp app;
  auto* e = MakeElement({0, 0, 0});
  auto* child = engine::GameObject::Create("Child", e->transform());
  auto* r = child->AddComponent<BoxRenderer>();
  // Bounds are given as center and half-size, so 3 with 1 covers 2 to 4.
  r->box = {{3, 1, 0}, {1, 1, 0}};  // x 2..4, y 0..2
  auto* hidden = engine::GameObject::Create("Hidden", e->transform());
  hidden->AddComponent<BoxRenderer>()->box = {{0, -2, 0}, {0, 0.5f, 0}};  // y -2.5..-1.5
  hidden->SetActive(false);
  // A particle system far away would stretch the box to x = -50.
  auto* fx = engine::GameObject::Create("Fx", e->transform());
  fx->transform()->SetPosition({-50, 0, 0});
  fx->AddComponent<engine::fx::ParticleSystem>();

  auto size = e->Size();
  EXPECT_FLOAT_EQ(size.x, 4);     // from the element's own x = 0 to 4
  EXPECT_FLOAT_EQ(size.y, 4.5f);  // -2.5..2
  // The edges are the position plus or minus half the size, not the real edges of the renderers: 0
  // + 4 / 2 = 2 although the child reaches 4, and -4.5 / 2 = -2.25 although the hidden one reaches
  // -2.5.
  EXPECT_FLOAT_EQ(e->MaxX(), 2);
  EXPECT_FLOAT_EQ(e->MinY(), -2.25f);

  // The box is cached until asked to recompute.
  r->box = {{10, 0, 0}, {1, 1, 0}};
  EXPECT_FLOAT_EQ(e->Size().x, 4);
  e->RecalculateBounds();
  // The moved renderer now covers 9 to 11, and the box still starts at the element's own x = 0.
  EXPECT_FLOAT_EQ(e->Size().x, 11);
}

TEST(Element, ShorthandsKeepTheOtherCoordinates) {
  testing_support::HeadlessApp app;
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  auto* e = MakeElement({1, 2, 3});
  e->SetPosition2D({4, 5});
  EXPECT_EQ(e->Position(), engine::Vector3(4, 5, 3));
  e->SetParent(parent->transform());
  EXPECT_EQ(e->Position(), engine::Vector3(4, 5, 3)) << "re-parenting keeps the world position";
  // 4 - 10 = -6 in x, as the parent stands at x = 10.
  EXPECT_EQ(e->LocalPosition(), engine::Vector3(-6, 5, 3));
  e->SetLocalPosition2D({0, 0});
  // The local x and y of 0 land on the parent's position, while z keeps its 3.
  EXPECT_EQ(e->Position(), engine::Vector3(10, 0, 3));
}

}  // namespace
