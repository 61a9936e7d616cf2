// The runner wears a pooled character drawing and plays its clips by name.
#include "RunnerFixture.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "meta/characters/CharactersManager.h"

namespace runner_test {
namespace {

// The cast is unchecked and relies on Character holding a CharacterView. A null stays null, which
// is why callers assert on the result.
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
  // Holds the input for two frames and then lets go, which makes the runner jump; the clip is read
  // two frames after the release.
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
  // The runner swaps its view inside this call, with no frame stepped in between. The old pointer
  // stays usable below because the view is pooled and not destroyed.
  CharactersManager::SetCurrent(CharacterType::FoxyHair);
  CharacterView* second = Worn(p);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->Type(), CharacterType::FoxyHair);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in the pool";
  // The pool hands the returned view out again before building a new one.
  EXPECT_EQ(CharacterTypeHelper::GetCharacter(CharacterType::MusicBoy), first);
  // A value outside the known character types must throw and not yield a view.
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
  // Two switches control the trail: the Trace object becomes active early, while its mesh renderer
  // waits until the runner has settled.
  EXPECT_TRUE(p->Trace->activeSelf());
  // Ten frames at 60 per second are about 0.17 s, enough to pass the 0.1 s delay.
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

#include "gameplay/effects/ChangeColors.h"
#include "meta/characters/CharacterStorage.h"

namespace runner_test {
namespace {

// A texture holding each template colour of the catalogue once, then white, which a
// repaint never touches.
std::shared_ptr<engine::gfx::Texture> TemplateSwatch() {
  // Pixel i holds template colour i, and ExpectDressedIn depends on this order. The width is one
  // more than the number of colours, to make room for the white pixel.
  const std::vector<engine::Color>& keys = CharacterStorage::Instance().DefaultColor;
  auto t = engine::gfx::Texture::Create(static_cast<int>(keys.size()) + 1, 1);
  for (size_t i = 0; i < keys.size(); ++i) t->SetPixel(static_cast<int>(i), 0, engine::Color32(keys[i]));
  t->SetPixel(static_cast<int>(keys.size()), 0, engine::Color32(255, 255, 255, 255));
  t->Apply();
  return t;
}

// Pixel i must show the character's own colour i, so its colour list has to match the template
// list in order and length; the white pixel is looked up right after the last one. A failed ASSERT
// leaves this helper but does not stop the calling test.
void ExpectDressedIn(const std::shared_ptr<engine::gfx::Texture>& shown, CharacterType type) {
  ASSERT_TRUE(shown);
  const std::vector<engine::Color> own =
      CharactersManager::GetCharacterData(type).LevelManager().CurrentColors().AsList();
  for (size_t i = 0; i < own.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown->GetPixel(static_cast<int>(i), 0), engine::Color32(own[i]));
  }
  EXPECT_EQ(shown->GetPixel(static_cast<int>(own.size()), 0), engine::Color32(255, 255, 255, 255));
}

TEST_F(RunnerTest, TheWornCharacterRepaintsTheSharedCharacterTextureUntilItIsLetGo) {
  auto material = CharacterStorage::MaleMaterial();
  ASSERT_TRUE(material);
  ASSERT_GE(CharacterStorage::Instance().DefaultColor.size(), 7u);
  // The material is shared beyond this test, so its real texture is kept here and put back at the
  // end.
  auto art = material->mainTexture;
  auto swatch = TemplateSwatch();
  material->mainTexture = swatch;
  // Drops any painter left from earlier use, so that the next one starts from the swatch. This has
  // to come before the runner is made, since dressing it repaints the texture.
  ChangeColors::_characterInGamePainter.reset();

  PlayerController* p = RunnerOnFlatGround(100);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->_characterSettings);
  EXPECT_NE(material->mainTexture, swatch) << "a repainted copy, the source kept as it is";
  ExpectDressedIn(material->mainTexture, CharacterType::MusicBoy);
  // The repaint must go to a copy: were the source painted over, the template colours would be
  // lost and the next character could not be matched against them.
  EXPECT_EQ(swatch->GetPixel(0, 0), engine::Color32(CharacterStorage::Instance().DefaultColor[0]));

  // Mid-level the texture follows the new character, from the untouched source.
  CharactersManager::SetCurrent(CharacterType::Viking);
  ExpectDressedIn(material->mainTexture, CharacterType::Viking);

  // Off the runner (disabled, as when its level closes) every drawing gets the art back.
  p->_characterSettings->SetEnabled(false);
  EXPECT_EQ(material->mainTexture, swatch);
  p->_characterSettings->SetEnabled(true);
  ExpectDressedIn(material->mainTexture, CharacterType::Viking);
  // A restart must leave the character dressed, neither falling back to the plain swatch nor
  // changing its colours.
  p->OnRestart();
  ExpectDressedIn(material->mainTexture, CharacterType::Viking);

  // Disabling comes first because it puts the swatch back into the material. Done after the next
  // line, it would overwrite the restored art.
  p->_characterSettings->SetEnabled(false);
  material->mainTexture = art;
  ChangeColors::_characterInGamePainter.reset();
}

// Uses a bare object with no app, runner or view. Both calls must return without touching a
// material, and the settings must stay uninitialised.
TEST(CharacterSettingsAlone, DoesNothingBeforeItHasAView) {
  CharacterSettings settings;
  settings.ChangeCharacterColors();
  settings.RestoreTexture();
  EXPECT_FALSE(settings._inited);
  EXPECT_FALSE(settings._currentMaterial);
}

}  // namespace
}  // namespace runner_test
