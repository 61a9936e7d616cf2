#pragma once
// The sprite component types known before the first test's app starts: the pool reads
// its templates (sprites among them) when the app's first scene loads, before a
// fixture's SetUp could install anything. This program's tests use the shipped pool.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"

namespace screens_test {

class EngineModulesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { engine::RenderSystem::Install(); }
};

// One per program; a second registration only installs again, which does nothing.
inline ::testing::Environment* const kEngineModules =
    ::testing::AddGlobalTestEnvironment(new EngineModulesEnvironment);

}  // namespace screens_test
