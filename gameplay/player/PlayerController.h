#pragma once
// The runner: a constant horizontal speed, a jump impulse, the jet pack and the skate
// board, upright or reversed gravity, two ground rays per frame and wall death.
#include <vector>

#include "core/CharacterType.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAnimator.h"
#include "gameplay/player/CharacterSettings.h"
#include "gameplay/player/PlayerState.h"

class PlayerController : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "PlayerController"; }

  engine::Handle<engine::GameObject> _jectPack;
  std::vector<engine::Handle<engine::SpriteAnimator>> _fires;

  static bool GodMode;
  static bool IsGame;
  static bool IsFlyCharacter;
  static bool IsSlowMotion;

  float Speed = 12;
  float JumpHeight = 26.5f;
  float Gravity = 3.5f;
  engine::Vector3 JumpFXOffset;
  engine::Vector3 LandFXOffset;
  // One-shot effects: played by placing them at the point and restarting them.
  engine::Handle<engine::GameObject> JumpFX;
  engine::Handle<engine::GameObject> LandFX;
  engine::Handle<engine::GameObject> DeathFX;
  engine::Handle<engine::Collider2D> RunCollider;
  engine::Handle<engine::Collider2D> JumpCollider;
  engine::Handle<engine::Collider2D> LandCollider;

  float jumpFactor = 1;
  float OriginalSpeed = 12;
  // The worn CharacterView (a meta type, so held by its base here).
  engine::Handle<engine::Behaviour> Character;
  // Repaints the shared character texture in the worn character's colours.
  engine::Handle<CharacterSettings> _characterSettings;
  bool bCanJump = true;
  engine::Handle<engine::Rigidbody2D> rigidbody2DComp;
  engine::Handle<engine::GameObject> Trace;
  float _currentSpeed = 0;
  engine::Vector2 _currentVelocity;
  float _currentGravityScale = 0;
  float velocity = 0;
  int deathFrame = 0;
  bool checkDeath = false;
  float _timer = 0;
  static constexpr float TraceTimer = 0.1f;
  bool _bIsLandFX = false;
  int _groundLayer = 0;
  int _groundLayerMask = 0;
  engine::RaycastHit2D _hit;
  engine::RaycastHit2D _hit2;
  engine::Handle<engine::Renderer> _traceMeshRender;
  engine::Handle<engine::Transform> _thisTransform;
  float _playerCenterOffsetY = 0;
  float currentPitch = 1;

  static engine::Handle<PlayerController> Instance;

  // Run operations, called by the level run.
  void Init();
  void StartGame();
  void SetPause(bool isPause);
  void Death();
  void FinishGame();
  void OnRestart();

  void Jumping(bool trampoline);
  void ChangeCharacter(CharacterType type);
  void InitCharacterView(CharacterType type);
  void ProcessInput();
  void Fly();
  void SlowMotion();
  void Fall();
  void DrawTrace();
  void SetLowFireOnJetPack();
  void SetHighFireOnJetPack();
  void ChangeCollider(PlayerState state);
  void IsDeath();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  bool TakePress();
  void CastGroundRay();
  engine::RaycastHit2D GroundLandedThisStep(float vy) const;
  void SetAnimation(const char* clip);
  void PlayEffect(const engine::Handle<engine::GameObject>& fx, engine::Vector2 at);
  void SetCharacterActive(bool active);
  void SetTraceActive(bool active);
  void SetBodyType(engine::RigidbodyType2D type);
  int currentChangedSub_ = 0;
  int64_t _pressFrame = -1;  // the frame whose press was last taken
  float _pressBuffer = 0;    // seconds a press still waits for the ground
  bool _tookOff = false;
  int64_t _stepFrame = -1;      // the frame of the last physics step
  bool _runningAtStep = false;  // whether the run was going at that step
};
