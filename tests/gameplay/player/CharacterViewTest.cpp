// The runner wears a pooled character drawing and plays its clips by name.
#include "RunnerFixture.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "meta/characters/CharactersManager.h"

namespace runner_test {
namespace {

CharacterView* Worn(PlayerController* p) {
  return static_cast<CharacterView*>(p->Character.Get());
}

TEST_F(RunnerTest, WearsTheChosenCharacterOnTheCharacterLayer) {
  PlayerController* p = RunnerOnFlatGround(100);
  ASSERT_TRUE(p);
  CharacterView* view = Worn(p);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Type(), CharacterType::MusicBoy);
  EXPECT_EQ(view->transform()->parent(), p->transform());
  EXPECT_EQ(view->gameObject()->layer(), LayerHelper::Character);
  EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.4f);
  EXPECT_FLOAT_EQ(view->transform()->localPosition().z, -1);
  app.Step(2);
  EXPECT_EQ(view->currentClip(), "MusicBoy/Idle");
  p->StartGame();
  app.Step(3);
  EXPECT_EQ(view->currentClip(), "MusicBoy/Run");
  ASSERT_TRUE(view->Animator());
  EXPECT_TRUE(view->Animator()->IsPlaying("MusicBoy/Run"));
  Hold(true);
  app.Step(2);
  Hold(false);
  app.Step(2);
  EXPECT_EQ(view->currentClip(), "MusicBoy/Jump");
}

TEST_F(RunnerTest, ChangingTheCharacterMidLevelGivesTheOldViewBack) {
  PlayerController* p = RunnerOnFlatGround(100);
  ASSERT_TRUE(p);
  CharacterView* first = Worn(p);
  ASSERT_TRUE(first);
  CharactersManager::SetCurrent(CharacterType::FoxyHair);
  CharacterView* second = Worn(p);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->Type(), CharacterType::FoxyHair);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in the pool";
  // The pool hands the returned view out again before building a new one.
  EXPECT_EQ(CharacterTypeHelper::GetCharacter(CharacterType::MusicBoy), first);
  EXPECT_THROW(CharacterTypeHelper::GetCharacter(static_cast<CharacterType>(26)), std::out_of_range);
}

}  // namespace
}  // namespace runner_test

namespace runner_test {
namespace {

TEST_F(RunnerTest, TheGroundTrailShowsOnlyOnceSettledOnTheGround) {
  PlayerController* p = RunnerOnFlatGround(100);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->Trace) << "the runner's own Trace child";
  ASSERT_TRUE(p->_traceMeshRender);
  p->StartGame();
  app.Step(3);
  EXPECT_TRUE(p->Trace->activeSelf());
  app.Step(10);
  EXPECT_TRUE(p->_traceMeshRender->enabled()) << "shown 0.1 s after settling";
  Hold(true);
  app.Step(2);
  Hold(false);
  app.Step(3);
  EXPECT_FALSE(p->_traceMeshRender->enabled()) << "hidden in the air";
}

}  // namespace
}  // namespace runner_test
