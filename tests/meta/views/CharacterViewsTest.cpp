// The 26 character drawings as the game ships them: each builds from its template and
// reports its own character, dresses in its level's skin and colours, greys out when
// locked and comes back whole from the pool; drawn side by side they all read apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Modules.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"

namespace {

// Indexed by the CharacterType value, so the order must follow the enum. With too few names the
// last entries would be null and the name check would fail for those characters.
const char* const kViewClass[kCharacterTypeCount] = {
    "MusicBoyType",   "FoxyHairType", "BlondeType",     "GeishaType",     "ArabType",    "StrangerType",
    "VikingType",     "BanditType",   "NinjaType",      "BeardedManType", "HeroType",    "QueenType",
    "WoodcutterType", "VampireType",  "CyborgMaskType", "StudentType",    "GasMaskType", "ClownType",
    "WitchType",      "ElfType",      "SkullType",      "GeneralsType",   "PaleoType",   "ColorsType",
    "ToadType",       "RedCapType"};
const char* const kClips[] = {"Idle", "Run", "Jump", "Skate", "Skate_brake", "JetPack"};

CharacterType T(int i) {
  return static_cast<CharacterType>(i);
}

// Permutes the channels so that parts swapped by mistake show up as wrong colours. Wear(0.9, 0.2,
// 0.1) gives the top (0.9, 0.2, 0.1), the sub wear (0.2, 0.1, 0.9), the bottom (0.1, 0.9, 0.2) and
// the boots (0.45, 0.1, 0.05).
WearColors Wear(float r, float g, float b) {
  WearColors w;
  w.TopWearColor = {r, g, b, 1};
  w.TopSupWearColor = {g, b, r, 1};
  w.BottomWearColor = {b, r, g, 1};
  w.BootsColor = {r * 0.5f, g * 0.5f, b * 0.5f, 1};
  w.TopWearShadowColor = w.BottomWearShadowColor = w.BootsShadowColor = {0.1f, 0.1f, 0.1f, 1};
  return w;
}

class CharacterViews : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallEngineModules();
    app = std::make_unique<testing_support::HeadlessApp>();
  }
  void TearDown() override {
    // Tests put lambdas into the links that refer to their own locals, which are gone by now. The
    // links are emptied before the app is taken down so that nothing can call them during the
    // teardown.
    CharacterView::Links() = {};
    engine::RenderSystem::Shutdown();
    app.reset();
  }
  CustomWearPainter* Painter(CharacterView* v) { return v->gameObject()->GetComponent<CustomWearPainter>(); }

  // Built with the fixture, before SetUp makes the app, so messages from the app's start are
  // captured too.
  testing_support::LogCapture log;
  std::unique_ptr<testing_support::HeadlessApp> app;
};

TEST_F(CharacterViews, EachOfTheTwentySixBuildsFromItsTemplateWithBothClipLibraries) {
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    SCOPED_TRACE(CharacterTypeName(T(i)));
    CharacterView* v = CharacterTypeHelper::GetCharacter(T(i));
    ASSERT_TRUE(v);
    EXPECT_STREQ(v->TypeName(), kViewClass[i]);
    EXPECT_EQ(v->Type(), T(i));
    // A pooled or generic caller may try to set another type; the view must ignore it. For
    // MusicBoy himself the two answers are the same, so the other characters carry this check.
    v->SetType(CharacterType::MusicBoy);
    EXPECT_EQ(v->Type(), T(i)) << "a view class always reports its own character";
    ASSERT_TRUE(v->_headSprite);
    EXPECT_EQ(v->_headSprite->spriteName(), "Hairs/" + CharacterTypeName(T(i)));
    ASSERT_TRUE(v->Animator());
    // Both bodies' libraries must be in each animator, two prefixes times six clips, because the
    // catalogue can switch a character to the other body's clips while the game runs.
    for (const char* prefix : {"MusicBoy/", "FemaleCharacter/"})
      for (const char* clip : kClips)
        EXPECT_TRUE(v->Animator()->GetClipByName(prefix + std::string(clip))) << clip;
    EXPECT_EQ(v->_layers.size(), 5u);
    CustomWearPainter* p = Painter(v);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->_topWear && p->_topSubWear && p->_bottomWear && p->_boots);
    EXPECT_TRUE(v->Shadow());
    CharacterTypeHelper::ReleaseCharacter(T(i), v);
  }
  // (The pool's other templates need the gameplay layer, which this program leaves out.)
  for (const auto& e : log.entries())
    if (e.type == engine::LogType::Error && e.message.find("UI/Pool") == std::string::npos &&
        e.message.find("[Recycler]") == std::string::npos)
      ADD_FAILURE() << e.message;
  // The one view class no character maps to keeps the stored value.
  BanditkaType spare;
  EXPECT_EQ(spare.Type(), CharacterType::MusicBoy);
  spare.SetType(CharacterType::Toad);
  EXPECT_EQ(spare.Type(), CharacterType::Toad);
}

TEST_F(CharacterViews, ClipsTakeThePrefixOfTheCharactersBodyAndTheLayersFollowFrameForFrame) {
  CharacterView* boy = CharacterTypeHelper::GetCharacter(CharacterType::MusicBoy);
  CharacterView* fox = CharacterTypeHelper::GetCharacter(CharacterType::FoxyHair);
  ASSERT_TRUE(boy && fox);
  // The caller names the clip without a prefix and the view adds the one for its body, so the same
  // "Run" ends up as two different clips.
  boy->SetAnimation("Run");
  fox->SetAnimation("Run");
  EXPECT_EQ(boy->currentClip(), "MusicBoy/Run");
  EXPECT_EQ(fox->currentClip(), "FemaleCharacter/Run");
  // A few frames move the animation on. The layers are then compared with the animator's own
  // frame, not with a fixed number, so the test doesn't depend on the clip's speed.
  app->Step(7);
  for (auto& layer : fox->_layers) {
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->IsPlaying("FemaleCharacter/Run"));
    EXPECT_EQ(layer->currentFrame(), fox->Animator()->currentFrame());
    // The clip name alone would not prove that a layer draws female art, so the sprite it shows is
    // checked as well.
    EXPECT_NE(layer->sprite()->spriteName().find("Female/"), std::string::npos);
  }
  fox->PauseAnimation(true);
  // Pausing has to reach the layers too, or the clothes would go on moving over a body that stands
  // still.
  for (auto& layer : fox->_layers) EXPECT_FALSE(layer->isPlaying());
  fox->PauseAnimation(false);
  // The catalogue's animation kind wins over the body the template was drawn for.
  CharacterView::Links().animationType = [](CharacterType t) -> std::optional<int> {
    // Kind 0 selects the MusicBoy clips for a character whose template gives FemaleCharacter. The
    // link is set after the view was made, so SetAnimation has to ask it at the time of the call.
    if (t == CharacterType::FoxyHair) return 0;
    return std::nullopt;
  };
  fox->SetAnimation("Run");
  EXPECT_EQ(fox->currentClip(), "MusicBoy/Run");
  EXPECT_TRUE(fox->Animator()->IsPlaying("MusicBoy/Run"));
}

TEST_F(CharacterViews, SkinLevelsWearThePremiumHeadAndTheLevelsColours) {
  // The links below capture these locals by reference. Changing one changes what the view is told
  // the next time it dresses, without setting the links again, and the locals must outlive each
  // use of the links.
  bool skin = false;
  WearColors levelColors = Wear(0.9f, 0.2f, 0.1f);
  std::function<void()> changed;
  int unsubscribed = 0;
  auto& links = CharacterView::Links();
  links.currentIsSkin = [&](CharacterType t) -> std::optional<bool> {
    if (t == CharacterType::Cyborg) return skin;
    return std::nullopt;
  };
  links.currentColors = [&](CharacterType t) -> std::optional<WearColors> {
    if (t == CharacterType::Cyborg) return levelColors;
    return std::nullopt;
  };
  links.defaultColors = [&](CharacterType) -> std::optional<WearColors> { return Wear(0.1f, 0.3f, 0.5f); };
  // Keeps the view's callback so that the test can raise a level change itself, and returns the
  // function the view must call to unsubscribe, which counts its calls.
  links.subscribeLevelChanged = [&](CharacterType t, std::function<void()> action) -> std::function<void()> {
    if (t == CharacterType::Cyborg) changed = action;
    return [&] { ++unsubscribed; };
  };
  CharacterView* v = CharacterTypeHelper::GetCharacter(CharacterType::Cyborg);
  // A filled callback shows that taking the view out of the pool was enough to subscribe it to its
  // character's level.
  ASSERT_TRUE(v && changed);
  CustomWearPainter* p = Painter(v);
  EXPECT_EQ(v->_headSprite->spriteName(), "Hairs/Cyborg");
  // The four parts carry four different colours, so these checks also prove that each colour went
  // to its own sprite.
  EXPECT_EQ(p->_topWear->color(), levelColors.TopWearColor);
  EXPECT_EQ(p->_topSubWear->color(), levelColors.TopSupWearColor);
  EXPECT_EQ(p->_bottomWear->color(), levelColors.BottomWearColor);
  EXPECT_EQ(p->_boots->color(), levelColors.BootsColor);

  // A level-up to a skin level re-dresses the view at once.
  skin = true;
  // Both values are changed before the callback runs, because the view reads the links while it
  // handles the change.
  levelColors = Wear(0.2f, 0.8f, 0.3f);
  changed();
  EXPECT_EQ(v->_headSprite->spriteName(), "Hairs/Cyborg/Premium");
  EXPECT_TRUE(v->premiumHead());
  EXPECT_EQ(p->_topWear->color(), levelColors.TopWearColor);

  // A given level: the next level's card shows its own skin, or the default colours.
  v->SetSkin(false, Wear(1, 1, 0));
  EXPECT_EQ(v->_headSprite->spriteName(), "Hairs/Cyborg");
  EXPECT_EQ(p->_topWear->color(), Wear(0.1f, 0.3f, 0.5f).TopWearColor);
  v->SetSkin(true, Wear(1, 1, 0));
  EXPECT_EQ(v->_headSprite->spriteName(), "Hairs/Cyborg/Premium");
  EXPECT_EQ(p->_topWear->color(), Wear(1, 1, 0).TopWearColor);

  // Upgraded while in the pool: taken out again, it shows the level it has now.
  skin = false;
  CharacterTypeHelper::ReleaseCharacter(CharacterType::Cyborg, v);
  // The level changes while the view lies in the pool and the callback is not raised, so the
  // premium head below can come only from dressing again on the way out.
  skin = true;
  EXPECT_EQ(CharacterTypeHelper::GetCharacter(CharacterType::Cyborg), v);
  EXPECT_EQ(v->_headSprite->spriteName(), "Hairs/Cyborg/Premium");
  // Destroyed outright instead of released, because the pool keeps a released view alive. The
  // count of one also shows that the release and reuse above did not unsubscribe.
  engine::DestroyImmediate(v->gameObject());
  EXPECT_EQ(unsubscribed, 1) << "a destroyed view leaves its character's level alone";
}

TEST_F(CharacterViews, LockedLookIsAGreySilhouetteThatTheShelfTakesOff) {
  CharacterView* v = CharacterTypeHelper::GetCharacter(CharacterType::Clown);
  ASSERT_TRUE(v);
  CustomWearPainter* p = Painter(v);
  // Taken after the view has dressed and before it is blackened, as the reference for both ways
  // back to full colour below.
  const engine::Color top = p->_topWear->color(), head = v->_headSprite->color();
  ASSERT_FALSE(v->Renderers.empty());
  v->BlackColor();
  for (auto& r : v->Renderers) {
    // The list holds renderers of a base type, and the colour belongs to the sprite class, so each
    // entry must really be a sprite.
    auto* s = dynamic_cast<engine::SpriteBase*>(r.Get());
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->color().r, CharacterView::kSilhouette.r);
    EXPECT_FLOAT_EQ(s->color().b, CharacterView::kSilhouette.b);
  }
  v->SetSkin();  // re-dressing a locked character keeps it locked
  EXPECT_FLOAT_EQ(p->_topWear->color().g, CharacterView::kSilhouette.g);
  v->RestoreColors();
  // Holds only if SetSkin above did not take the grey for the character's real colour; otherwise
  // the restore would bring the grey back.
  EXPECT_EQ(p->_topWear->color(), top);
  EXPECT_EQ(v->_headSprite->color(), head);

  // Given back grey and with parts hidden: it comes back whole.
  v->BlackColor();
  // One hidden part stands for whatever a screen may have switched off before it gives the view
  // back.
  v->Renderers.front()->SetEnabled(false);
  CharacterTypeHelper::ReleaseCharacter(CharacterType::Clown, v);
  // Checked while the view is still in the pool, so the clean-up must happen on release and not
  // wait for the next time it is taken.
  EXPECT_FALSE(v->IsBlack());
  EXPECT_EQ(v->_headSprite->color(), head);
  for (auto& r : v->Renderers) EXPECT_TRUE(r->enabled());
}

TEST_F(CharacterViews, TheJetPackShowsOnlyWhileFlyingAndTheEffectOnlyOnceMade) {
  CharacterView* v = CharacterTypeHelper::GetCharacter(CharacterType::Ninja);
  ASSERT_TRUE(v);
  // A bare object is enough, since the view is asked just to switch it on and off and to choose
  // the clip.
  auto* pack = engine::GameObject::Create("JetPack");
  v->SetAnimation("Run");
  v->JetPack(pack, true);
  EXPECT_TRUE(pack->activeSelf());
  EXPECT_EQ(v->currentClip(), "MusicBoy/JetPack");
  v->JetPack(pack, false);
  EXPECT_FALSE(pack->activeSelf());
  EXPECT_EQ(v->currentClip(), "MusicBoy/JetPack") << "landing leaves the clip to the runner";

  // With no effect prefab set, enabling must do nothing instead of creating an empty object.
  v->EnableFx();  // nothing to show yet
  EXPECT_FALSE(v->_fxObject);
  // Builds a small one-sprite prefab from text, so the test does not depend on any character
  // shipping an effect.
  v->_fx = engine::Prefab::FromText(
      R"({"name": "Sparkle", "components": [{"type": "SimpleSprite", "collection": "Sprites/Characters", "sprite": "Shadow"}]})",
      "sparkle");
  ASSERT_TRUE(v->_fx);
  v->InitFx();
  ASSERT_TRUE(v->_fxObject);
  // The effect hangs on the anchor and so moves with the character; the z offset of 0.5 sets its
  // depth relative to it.
  EXPECT_EQ(v->_fxObject->transform()->parent(), v->_anchor->transform());
  EXPECT_FLOAT_EQ(v->_fxObject->transform()->localPosition().z, 0.5f);
  v->DisableFx();
  EXPECT_FALSE(v->_fxObject->activeSelf());
  v->EnableFx();
  EXPECT_TRUE(v->_fxObject->activeSelf());
  // Kept just to compare addresses. The second InitFx replaces this object, so the pointer must
  // not be followed afterwards.
  engine::GameObject* fx = v->_fxObject.Get();
  v->InitFx();
  EXPECT_NE(v->_fxObject.Get(), fx) << "a new effect replaces the old one";
  CharacterTypeHelper::ReleaseCharacter(CharacterType::Ninja, v);
  // The release has to drop the effect, or the next user of the pooled view would get the last
  // one's sparkle.
  EXPECT_FALSE(v->_fxObject);
  v->_fx = nullptr;
  // A value outside the enum has no pool to go to, so the release must throw instead of accepting
  // the view.
  EXPECT_THROW(CharacterTypeHelper::ReleaseCharacter(static_cast<CharacterType>(-1), v), std::out_of_range);
}

// All 26, plain and premium, drawn by their own views: every cell shows a character and
// no two characters' cells look alike. RR_CONTACT_SHEET=path keeps the picture.
TEST_F(CharacterViews, ContactSheetOfAllTwentySixPlainAndPremium) {
  // The 26 characters fill two bands of 13. Each band is a plain row with the premium row right
  // below it, which makes four rows and a picture of 1664 x 704 pixels.
  constexpr int kCols = 13, kRows = 4, kCellPx = 128, kCellH = 176;
  // 128 pixels for 3.2 units is 40 pixels a unit, so a cell 176 pixels high is 4.4 units. Using
  // the same scale both ways keeps the cells in the world lined up with the cells in the picture.
  constexpr float kCellW = 3.2f, kCellUnitsH = kCellW * kCellH / kCellPx;
  const int width = kCols * kCellPx, height = kRows * kCellH;
  if (!testing_support::UseOffscreenGL(width, height)) GTEST_SKIP() << "no OpenGL";
  // Makes the pooled views plain whatever their levels are. The premium ones get past it because
  // SetSkin is given its level explicitly.
  CharacterView::Links().currentIsSkin = [](CharacterType) -> std::optional<bool> { return false; };
  auto* cam = engine::GameObject::Create("SheetCamera");
  cam->transform()->SetPosition({0, 0, -50});
  auto* camera = cam->AddComponent<engine::Camera>();
  // The orthographic size is half the visible height: 4 rows of 4.4 units are 17.6, so 8.8 fits
  // the sheet exactly.
  camera->orthographicSize = kRows * kCellUnitsH / 2;
  camera->cullingMask = 1 << 0;
  // The background test further down expects these values as bytes, about 219, 224 and 235, so
  // change the two together.
  camera->backgroundColor = {0.86f, 0.88f, 0.92f, 1};
  auto* sheet = engine::GameObject::Create("Sheet");
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    for (int premium = 0; premium < 2; ++premium) {
      CharacterView* v = CharacterTypeHelper::GetCharacter(T(i));
      if (premium) {
        // A second drawing of the same character, dressed as its skin level.
        auto prefab = engine::Resources::Load<engine::Prefab>("Characters/" + CharacterTypeName(T(i)));
        ASSERT_TRUE(prefab);
        v = engine::Instantiate(*prefab, sheet->transform())->GetComponent<CharacterView>();
        v->SetSkin(true, Painter(v)->DefaultColors);
      }
      ASSERT_TRUE(v);
      // Character 15 goes to column 2 of the second band: row 2 plain, row 3 premium. The reading
      // loops below use the same formula.
      const int col = i % kCols, row = (i / kCols) * 2 + premium;
      v->transform()->SetParent(sheet->transform(), false);
      // Centres the grid on the origin, with row 0 at the top. The first cell lands at x = -6 *
      // 3.2 = -19.2 and y = 1.5 * 4.4 - 0.1 = 6.5.
      v->transform()->SetLocalPosition(
          {(col - (kCols - 1) / 2.0f) * kCellW, ((kRows - 1) / 2.0f - row) * kCellUnitsH - 0.1f, 0});
      v->SetAnimation("Idle");
    }
  }
  // One frame lets the Idle clips take effect before the sheet is drawn.
  app->Step();
  engine::RenderSystem::RenderFrame();
  const std::string path = app->dataDir() + "/sheet.png";
  ASSERT_TRUE(engine::RenderSystem::Screenshot(path));
  if (const char* keep = std::getenv("RR_CONTACT_SHEET"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  auto shot = engine::gfx::Texture::LoadPNG(path);
  ASSERT_TRUE(shot);
  // Each cell's pixels, as coarse 8 x 11 blocks of average colour.
  auto cell = [&](int col, int row) {
    std::vector<float> blocks(8 * 11 * 3, 0);
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellPx; ++x) {
        const auto& c = shot->GetPixels32()[(row * kCellH + y) * width + col * kCellPx + x];
        // Multiplies before dividing, as integer division would otherwise give 0 for each pixel.
        // Pixel x = 70, y = 40 falls in column 4 of block row 2, which is block 20, so its sums
        // start at index 60.
        float* b = &blocks[((y * 11 / kCellH) * 8 + x * 8 / kCellPx) * 3];
        b[0] += c.r, b[1] += c.g, b[2] += c.b;
      }
    return blocks;
  };
  std::vector<std::vector<float>> plain;
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    const int col = i % kCols, row = (i / kCols) * 2;
    plain.push_back(cell(col, row));
    auto premium = cell(col, row + 1);
    double drawn = 0, changed = 0, background = 0;
    for (size_t k = 0; k < plain.back().size(); ++k) changed += std::abs(plain.back()[k] - premium[k]);
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellPx; ++x) {
        const auto& c = shot->GetPixels32()[(row * kCellH + y) * width + col * kCellPx + x];
        // Allows up to 3 levels of rounding on each channel; a pixel counts as background just
        // when all three are that close.
        const bool bg = std::abs(c.r - 219) < 4 && std::abs(c.g - 224) < 4 && std::abs(c.b - 235) < 4;
        drawn += !bg;
        background += bg;
      }
    // A cell has 22,528 pixels, so at least 1,803 of them must differ from the background. This
    // catches a character that is missing or mostly outside its cell.
    EXPECT_GT(drawn / (drawn + background), 0.08) << CharacterTypeName(T(i)) << " is hardly drawn";
    // Any difference in the block sums will do, since a premium look may change no more than the
    // head.
    EXPECT_GT(changed, 0) << CharacterTypeName(T(i)) << "'s premium skin looks like its plain one";
  }
  // Compares each pair once, 325 in all, and uses just the plain looks.
  for (int a = 0; a < kCharacterTypeCount; ++a)
    for (int b = a + 1; b < kCharacterTypeCount; ++b) {
      double diff = 0;
      for (size_t k = 0; k < plain[a].size(); ++k) diff += std::abs(plain[a][k] - plain[b][k]);
      // Per block channel, on average; two near-copies stay under a few levels.
      diff /= plain[a].size() * (kCellPx / 8) * (kCellH / 11);
      EXPECT_GT(diff, 3.0) << CharacterTypeName(T(a)) << " and " << CharacterTypeName(T(b)) << " look alike";
    }
}

}  // namespace
