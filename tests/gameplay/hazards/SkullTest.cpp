// The shipped skull marker in the pool: deaths take skulls out, closing the level gives
// each back exactly once.
#include <cstdlib>

#include "HazardsFixture.h"
#include "gameplay/run/Skull.h"
#include "ui/core/Recycler.h"

namespace hazards_test {
namespace {

using Tarnwick::UI::Recycler;

// The pool reads its templates as the application starts: this folder's asset root lists
// the shipped skull template in "UI/Recycler", as the game's configuration does.
struct SkullListed {
  SkullListed() {
    setenv("RR_ASSETS_DIR", RR_TEST_DATA_DIR, 1);
    // The template is read then: its sprite and layer must be known by that time.
    engine::RenderSystem::Install();
    LayerHelper::SetupLayers();
  }
};

class SkullTest : private SkullListed, public HazardsTest {};

TEST_F(SkullTest, TwoSkullsOutAreEachReturnedOnceWhenTheLevelCloses) {
  testing_support::LogCapture logs;

  // What two deaths do: take a skull and list it.
  Skull* first = Recycler::Get<Skull>();
  Skull* second = Recycler::Get<Skull>();
  ASSERT_TRUE(first && second);
  ASSERT_NE(first, second);
  EXPECT_TRUE(first->GetComponentInChildren<engine::Renderer>()) << "it shows something";
  LevelManager::Skulls = {first, second};
  // A third one out of the pool but never listed: its own close handler returns it.
  Skull* stray = Recycler::Get<Skull>();
  ASSERT_TRUE(stray);

  LevelManager::IsInitialized = true;
  LevelManager::CloseGame();
  EXPECT_TRUE(first->InPool() && second->InPool() && stray->InPool());
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(Skull)), 3u);
  EXPECT_EQ(logs.Count("already released"), 0);
}

}  // namespace
}  // namespace hazards_test
