/*
 * Registers everything gameplay needs, once per process and in a fixed order: meta first, then the
 * engine's audio listener and physics, then gameplay's own components. The gameplay functions are
 * free functions in the global namespace, declared by hand below and called one after another. A
 * new component therefore takes two entries, a declaration and a call; with the declaration alone
 * the code still builds, but the component is not registered from here.
 */
#include "gameplay/Registration.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/Physics2D.h"
#include "meta/Registration.h"

// One per source file, beside the component it registers.
void RegisterCameraGizmos();
// These stay outside the Tarnwick namespace on purpose of linking: inside it, each line would
// declare a different function from the global one that is called below. The names must match
// their definitions letter for letter, as a mismatch compiles and fails only at link time.
void RegisterCameraMovement();
void RegisterGrid();
void RegisterLayerHelper();
void RegisterParallax();
void RegisterViewCover();
void RegisterBackgroundBeat();
void RegisterBackgroundElement();
void RegisterBackgroundSettings();
void RegisterBeat();
void RegisterBeatLinesAnimation();
void RegisterBeatLogo();
void RegisterChangeColors();
void RegisterDrawTrace();
void RegisterEffect();
void RegisterFullScreenColorFX();
void RegisterScreenShakeEffect();
void RegisterSmokeMachinesEffect();
void RegisterSpriteShaker();
void RegisterStarsBackground();
void RegisterTileMapLighing();
void RegisterWhiteScreenEffect();
void RegisterCutSceneController();
void RegisterHandAnimation();
void RegisterHintObject();
void RegisterHoldHintObject();
void RegisterLevelLoader();
void RegisterLevelMapBuilder();
void RegisterSceneLoader();
void RegisterTileMapRenderer();
void RegisterLevel();
void RegisterLevels();
// The order of these declarations has no effect; only the order of the calls counts.
void RegisterActions();
void RegisterAudioProcessor();
void RegisterBeatDetector();
void RegisterEventsSystem();
void RegisterMusicEvents();
void RegisterMusicManager();
void RegisterSfxType();
void RegisterAdditionalElements();
void RegisterCoin();
void RegisterDangerousObject();
void RegisterFallingTile();
void RegisterFinish();
void RegisterFlyingStar();
void RegisterFlyingStarsController();
void RegisterGoldStar();
void RegisterKiller();
void RegisterLavaBurst();
void RegisterPowerUp();
void RegisterSpikes();
void RegisterPlayerController();
void RegisterCharacterSettings();
void RegisterCheckpoint();
void RegisterCheckpointRestartButton();
void RegisterLevelManager();
void RegisterProgressBar();
void RegisterSkull();
void RegisterTransition();

namespace Tarnwick {

// Later calls return at once, so more than one start-up path may ask for the registration. The
// flag has no lock, so calls belong on one thread.
void RegisterGameplay() {
  static bool done = false;
  if (done) return;
  // Set before the work begins, so a call that comes back here during registration returns instead
  // of starting over. It also stays set if a registration throws, and a later call will not try
  // again.
  done = true;
  // Comes first, so that where meta and gameplay use the same name, gameplay's registration is the
  // one that remains.
  RegisterMeta();
  // The engine's own components also go in ahead of gameplay's, which gives gameplay the last word
  // on a shared name here too.
  engine::AudioListener::RegisterComponents();
  engine::Physics2D::RegisterComponents();
  // In source order: a later registration of a name replaces an earlier one.
  ::RegisterCameraGizmos();
  ::RegisterCameraMovement();
  ::RegisterGrid();
  ::RegisterLayerHelper();
  ::RegisterParallax();
  ::RegisterViewCover();
  ::RegisterBackgroundBeat();
  ::RegisterBackgroundElement();
  ::RegisterBackgroundSettings();
  ::RegisterBeat();
  ::RegisterBeatLinesAnimation();
  ::RegisterBeatLogo();
  ::RegisterChangeColors();
  ::RegisterDrawTrace();
  ::RegisterEffect();
  ::RegisterFullScreenColorFX();
  ::RegisterScreenShakeEffect();
  ::RegisterSmokeMachinesEffect();
  ::RegisterSpriteShaker();
  ::RegisterStarsBackground();
  ::RegisterTileMapLighing();
  ::RegisterWhiteScreenEffect();
  ::RegisterCutSceneController();
  ::RegisterHandAnimation();
  ::RegisterHintObject();
  ::RegisterHoldHintObject();
  ::RegisterLevelLoader();
  ::RegisterLevelMapBuilder();
  ::RegisterSceneLoader();
  ::RegisterTileMapRenderer();
  ::RegisterLevel();
  ::RegisterLevels();
  ::RegisterActions();
  ::RegisterAudioProcessor();
  ::RegisterBeatDetector();
  ::RegisterEventsSystem();
  ::RegisterMusicEvents();
  ::RegisterMusicManager();
  ::RegisterSfxType();
  ::RegisterAdditionalElements();
  ::RegisterCoin();
  ::RegisterDangerousObject();
  ::RegisterFallingTile();
  ::RegisterFinish();
  ::RegisterFlyingStar();
  ::RegisterFlyingStarsController();
  ::RegisterGoldStar();
  ::RegisterKiller();
  ::RegisterLavaBurst();
  ::RegisterPowerUp();
  ::RegisterSpikes();
  ::RegisterPlayerController();
  ::RegisterCharacterSettings();
  ::RegisterCheckpoint();
  ::RegisterCheckpointRestartButton();
  ::RegisterLevelManager();
  ::RegisterProgressBar();
  ::RegisterSkull();
  ::RegisterTransition();
}

}  // namespace Tarnwick
