// The UI's registration is explicit and runs once: a second call (a fixture that calls it
// itself, or a higher layer's registration calling it again) changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Template.h"
#include "engine/physics3d/BoxCollider.h"
#include "text/component/Text.h"
#include "ui/Registration.h"
#include "ui/core/Element.h"
#include "ui/views/Blocker.h"

namespace {

class StandInBlocker : public Tarnwick::UI::Element {};

template <typename T>
bool Makes(const char* name) {
  const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(name);
  if (!entry) return false;
  std::unique_ptr<engine::Component> made = entry->create();
  return dynamic_cast<T*>(made.get()) != nullptr;
}

TEST(Registration, ReachesTheLayersBelowAndASecondCallKeepsLaterReplacements) {
  Tarnwick::RegisterUi();
  EXPECT_TRUE(Makes<Tarnwick::UI::Blocker>("Blocker"));
  EXPECT_TRUE(Makes<Tarnwick::UI::Text>("Text")) << "the text layer's components come with the UI's";
  EXPECT_TRUE(Makes<engine::BoxCollider>("BoxCollider")) << "and the engine's the UI uses";

  engine::ComponentRegistry::Register<StandInBlocker>("Blocker");
  Tarnwick::RegisterUi();
  EXPECT_TRUE(Makes<StandInBlocker>("Blocker")) << "registering again put the real blocker back";
}

}  // namespace
