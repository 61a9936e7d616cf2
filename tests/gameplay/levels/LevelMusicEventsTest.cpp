// Every shipped level, played headless by its stored track, shows each of its music events:
// each event fires once, reaches a live effect drawn by the level camera, and that effect
// visibly changes (a colour, a position, a clip or smoke playing). The beat decorations the
// level carries (background glow in the level's colours, tile light, logo, palette) act too.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Material.h"
#include "engine/render/SpriteBase.h"
#include "gameplay/effects/BackgroundBeat.h"
#include "gameplay/effects/BeatLinesAnimation.h"
#include "gameplay/effects/BeatLogo.h"
#include "gameplay/effects/ChangeColors.h"
#include "gameplay/effects/FullScreenColorFX.h"
#include "gameplay/effects/ScreenShakeEffect.h"
#include "gameplay/effects/SmokeMachinesEffect.h"
#include "gameplay/effects/TileMapLighing.h"
#include "gameplay/effects/WhiteScreenEffect.h"
#include "gameplay/music/EventsSystem.h"
#include "gameplay/music/MusicEvents.h"
#include "gameplay/run/LevelManager.h"
#include "harness/LevelHarness.h"
#include "support/TestSupport.h"

namespace {

using engine::Color;

// What the screen effects show after a frame.
struct Screen {
  // The fields keep these defaults when the effect they describe is absent from the scene, so two
  // snapshots without it compare equal.
  Color white, full, bgMax;
  bool glow = false, glowClip = false, shakeClip = false, lerp = false;
  float timeFX = 0, lerpTime = 0;
  Color lerpColor;
  int smoking = 0;
  engine::Vector3 camera;

  // Compares each field exactly, floats included, so the smallest movement counts as a change. A
  // field added to the struct joins the comparison by itself.
  bool operator==(const Screen&) const = default;
};

// A null component or a missing level camera counts as not drawn, so callers can pass a handle's
// raw pointer unchecked.
bool Drawn(const engine::Component* c) {
  engine::Camera* camera = LevelManager::Camera.Get();
  // Bit n of the mask stands for layer n: an object on layer 3 is drawn when the mask shifted
  // right by 3 is odd.
  return c && camera && c->gameObject()->activeInHierarchy() &&
         ((camera->cullingMask >> c->gameObject()->layer()) & 1);
}

// True when the component is there, active and on a layer the level camera draws.
template <typename T>
bool Live(const engine::Handle<T>& h) {
  return Drawn(h.Get());
}

// The smoke machines draw through their emitters.
bool SmokeLive() {
  SmokeMachinesEffect* m = SmokeMachinesEffect::instance.Get();
  // An empty emitter list fails here; otherwise the loop below would find nothing wrong and report
  // smoke in view.
  if (!m || !m->gameObject()->activeInHierarchy() || m->particleSystems.empty()) return false;
  for (auto& p : m->particleSystems)
    if (!Drawn(p.Get())) return false;
  return true;
}

// The shake moves the level camera itself.
bool ShakeLive() {
  ScreenShakeEffect* s = ScreenShakeEffect::instance.Get();
  engine::Camera* camera = LevelManager::Camera.Get();
  // The camera must be a direct child of the shaking object; one nested deeper fails the test.
  return s && camera && s->gameObject()->activeInHierarchy() &&
         camera->transform()->parent() == s->transform();
}

// Takes the snapshot of the current frame that Acted and the frame callback compare. Each effect
// is looked up anew and skipped when null, so this also works on frames before the level exists.
Screen Look() {
  Screen s;
  if (auto* w = WhiteScreenEffect::instance.Get(); w && w->_sprite) s.white = w->_sprite->color();
  if (auto* f = FullScreenColorFX::Instance.Get()) {
    // The sprite is a static of the class, so it is tested apart from the instance.
    if (FullScreenColorFX::sprite) s.full = FullScreenColorFX::sprite->color();
    s.glow = f->playAnim;
    s.glowClip = f->anim && f->anim->isPlaying();
    s.timeFX = f->timeFX;
    s.lerpTime = f->lerpTime;
  }
  if (auto* b = BackgroundBeat::instance.Get()) {
    s.bgMax = b->currentMaxColor;
    s.lerp = b->isLerp;
    s.lerpColor = b->lerpColor;
  }
  if (auto* sh = ScreenShakeEffect::instance.Get(); sh && sh->_anim)
    s.shakeClip = sh->_anim->IsPlaying("ScreenShake_01");
  // Adds 1 for each emitter that exists and plays, giving a count rather than a flag.
  if (auto* m = SmokeMachinesEffect::instance.Get())
    for (auto& p : m->particleSystems) s.smoking += p && p->isPlaying();
  // The local position leaves out any travel of the camera's parent, so the shake check can read a
  // non-zero value as an offset from rest.
  if (auto* cam = LevelManager::Camera.Get()) s.camera = cam->transform()->localPosition();
  return s;
}

// Sums the red, green and blue differences and ignores alpha. Being 0.0004 off in all three
// channels gives 0.0012 and fails, while 0.0004 in one channel passes.
bool Same(Color a, Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 1e-3f;
}

// Whether one action visibly acted, judged by the screen before and after its frame; an
// empty string when it did, else what is wrong.
std::string Acted(const Actions& a, const Screen& before, const Screen& after) {
  const std::string& n = a.methodName;
  auto need = [](bool ok, const std::string& what) { return ok ? std::string() : what; };
  // Half the requested alpha is enough: for a floatValue of 1, an alpha of 0.5 passes and 0.49
  // does not.
  if (n == "WhiteScreen")
    return Live(WhiteScreenEffect::instance) ? need(after.white.a >= 0.5f * a.floatValue, "no white flash")
                                             : "no white screen in view";
  if (n == "ScreenShake")
    return ShakeLive()
               ? need(after.shakeClip && after.camera != engine::Vector3{}, "the camera does not shake")
               : "no screen shake on the level camera";
  if (n == "Smoke") return SmokeLive() ? need(after.smoking > 0, "no smoke") : "no smoke machines in view";
  // Matches by substring to share one live check among the background actions. It has to come
  // before the full-screen test below, which asks for a different component.
  if (n.find("BackgroundColor") != std::string::npos) {
    if (!Live(BackgroundBeat::instance)) return "no background beat in view";
    const BackgroundBeat* b = BackgroundBeat::instance.Get();
    if (n == "ChangeBackgroundColor") return need(Same(after.bgMax, a.colorValue), "colour not set");
    if (n == "RestoreBackgroundColor") return need(Same(after.bgMax, b->MaxColor), "colour not restored");
    // Any background name other than the two above is judged as a blend.
    return need(after.lerp && Same(after.lerpColor, a.colorValue), "no blend");  // Lerp
  }
  if (!Live(FullScreenColorFX::Instance)) return "no full-screen colour in view";
  if (n == "FullScreenFX_Start")
    return need(Same(after.full, a.colorValue) && after.full.a > 0, "no colour on the screen");
  // Exact equality, so the effect must hold the action's number unscaled on the frame it fires.
  if (n == "FullScreenFX_SetTime") return need(after.timeFX == a.floatValue, "time not set");
  if (n == "Shake_setLertTime") return need(after.lerpTime == a.floatValue, "time not set");
  if (n == "PlayShake") return need(after.glow && after.glowClip, "no glow or its shake");
  if (n == "StopShake") return need(!after.glow && !after.glowClip, "glow still on");
  (void)before;
  // An unknown method name yields a non-empty text and so counts as a fault: a new kind of action
  // in a level needs its own branch here.
  return "no check for " + n;
}

class LevelMusicEvents : public ::testing::TestWithParam<int> {};

TEST_P(LevelMusicEvents, EveryEventReachesAnEffectThatVisiblyActs) {
  const int level = GetParam();
  testing_support::HeadlessApp app("");
  LevelHarness::Options options;
  options.level = level;
  std::string error;
  ASSERT_TRUE(options.input.LoadFile(
      std::string(RR_ASSETS_DIR) + "/Levels/Hell/" + std::to_string(level) + ".input", error))
      << error;

  std::map<size_t, int> fired;  // event index -> times
  // Faults are collected during the run and reported after it, so one bad event does not hide the
  // later ones.
  std::vector<std::string> faults;
  Screen before;
  bool wasExecuting = false;
  bool bgInLevelColours = false, repainted = false;
  // The range starts inverted, so if no tile light is ever found the minimum stays 1, the maximum
  // stays 0 and the final comparison fails.
  float lightMin = 1, lightMax = 0;
  bool logoSwelled = false;
  options.onFrame = [&](double clock) {
    // Taken once at the top, so all actions of an event are judged against the same frame.
    Screen now = Look();
    LevelManager* manager = LevelManager::Instance.Get();
    EventsSystem* system = manager ? manager->eventSystem.Get() : nullptr;
    MusicEvents* events = manager ? manager->musicEvents.Get() : nullptr;
    if (system && events && system->audioSource) {
      // Only the rise of the flag counts, so a flag held over several frames is one firing.
      bool justFired = system->execute && !wasExecuting;
      wasExecuting = system->execute;
      if (justFired) {
        const double at = static_cast<double>(system->audioSource->timeSamples());
        // The list size serves as "no match", since it is never a valid index.
        size_t best = events->eventsList.size();
        // Positions are in samples, and the window of 2000 is about 45 ms at 44100 per second.
        // With playback at 88200, an event at 87000 is 1200 away and matches; one at 90500 is 2300
        // away and does not.
        for (size_t i = 0; i < events->eventsList.size(); ++i)
          if (std::fabs(events->eventsList[i].position - at) < 2000) best = i;
        if (best == events->eventsList.size()) {
          faults.push_back("a firing at " + std::to_string(clock) + " s matches no event");
        } else {
          ++fired[best];
          const Events& e = events->eventsList[best];
          for (const Actions& a : e.actions) {
            std::string why = Acted(a, before, now);
            if (!why.empty())
              faults.push_back(a.methodName + " at " + std::to_string(e.position / 44100.0) + " s: " + why);
          }
          // Also catches an event with no actions, for which the loop above has nothing to report.
          if (now == before)
            faults.push_back("nothing changed at " + std::to_string(e.position / 44100.0) + " s");
        }
      }
    }
    // Overwritten on each frame that has a background beat, so the last such frame decides, unlike
    // the logo flag below, which stays set once raised.
    if (auto* b = BackgroundBeat::instance.Get(); b && manager)
      bgInLevelColours = Same(b->StartColor, manager->StartColor) && Same(b->MaxColor, manager->EndColor);
    if (auto* light = engine::FindObjectOfType<TileMapLighing>(); light && light->tileMapMaterial) {
      lightMin = std::min(lightMin, light->tileMapMaterial->color.a);
      lightMax = std::max(lightMax, light->tileMapMaterial->color.a);
    }
    // The 0.01 margin keeps rounding in the scale from passing as a swell.
    if (auto* logo = engine::FindObjectOfType<BeatLogo>())
      logoSwelled |= logo->transform()->localScale().x > logo->_startScale.x + 0.01f;
    if (auto* palette = engine::FindObjectOfType<ChangeColors>(); palette && palette->tileMapMaterial)
      repainted = palette->tileMapMaterial->mainTexture &&
                  palette->tileMapMaterial->mainTexture != palette->tileMapTexture;
    // Runs on every frame, fired or not, so the comparison is with the frame just before.
    before = now;
  };
  RunOutcome out = LevelHarness::Play(options);
  // Stops here on an unfinished run, as events after its end could not have fired.
  ASSERT_EQ(out.end, RunOutcome::End::Finished) << out.Summary();

  for (const std::string& f : faults) ADD_FAILURE() << "level " << level << ": " << f;
  // Read after the run, so the level must still be loaded when Play returns.
  LevelManager* manager = LevelManager::Instance.Get();
  ASSERT_TRUE(manager && manager->musicEvents);
  const size_t count = manager->musicEvents->eventsList.size();
  // Without this, a level with an empty event list would pass the loop below unchecked.
  ASSERT_GT(count, 0u);
  // Indexing the map creates a zero for an event that never fired, so missing and repeated firings
  // both fail.
  for (size_t i = 0; i < count; ++i)
    EXPECT_EQ(fired[i], 1) << "event " << i << " at "
                           << manager->musicEvents->eventsList[i].position / 44100.0 << " s";
  EXPECT_TRUE(Live(BeatLinesAnimation::instance)) << "beat lines for the gravity turns";
  EXPECT_TRUE(bgInLevelColours) << "the background glow runs between the level's start and end colours";
  EXPECT_LT(lightMin, lightMax) << "the tile light follows the beat";
  EXPECT_LE(lightMax, TileMapLighing::kMaxAlpha);
  EXPECT_TRUE(logoSwelled) << "the logo swells on loud beats";
  EXPECT_TRUE(repainted) << "the tile set shows in the level's palette";
}

// The upper bound is excluded, so this covers levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Hell, LevelMusicEvents, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
