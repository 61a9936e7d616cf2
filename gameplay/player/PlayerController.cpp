#include "gameplay/player/PlayerController.h"

#include <cmath>

#include "core/Extensions/ObjectExtensions.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/physics/Collision2D.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/effects/Effect.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/music/MusicManager.h"
#include "ui/core/CameraManager.h"
// The character catalogue sits above gameplay; the runner reaches it from here only.
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/RevivalsController.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterTypeHelper.h"
#include "meta/characters/CharactersManager.h"
#include "meta/rewards/DailyQuestsController.h"

bool PlayerController::GodMode = false;
bool PlayerController::IsGame = false;
bool PlayerController::IsFlyCharacter = false;
bool PlayerController::IsSlowMotion = false;
engine::Handle<PlayerController> PlayerController::Instance;

namespace {

CharacterView* View(const engine::Handle<engine::Behaviour>& h) {
  return static_cast<CharacterView*>(h.Get());
}

// Box2D leaves a resting body with a vertical speed of a few 1e-6, never exactly 0.
bool NearlyZero(float v) {
  return std::fabs(v) < 1e-3f;
}

// Standing on the ground, Box2D's contact solver now and then leaves a small upward speed;
// a take-off is over 17 u/s, so anything under this is still standing.
constexpr float kRestingJitter = 0.5f;

// How long a press waits for the ground: a tap this much before a landing still jumps.
constexpr float kPressBuffer = 0.1f;

}  // namespace

void RegisterPlayerController() {
  engine::ComponentRegistry::Register<PlayerController>(
      "PlayerController", [](engine::FieldTable<PlayerController>& f) {
        f.Field("_jectPack", &PlayerController::_jectPack)
            .Field("_fires", &PlayerController::_fires)
            .Field("Speed", &PlayerController::Speed)
            .Field("JumpHeight", &PlayerController::JumpHeight)
            .Field("Gravity", &PlayerController::Gravity)
            .Field("JumpFXOffset", &PlayerController::JumpFXOffset)
            .Field("LandFXOffset", &PlayerController::LandFXOffset)
            .Field("JumpFX", &PlayerController::JumpFX)
            .Field("LandFX", &PlayerController::LandFX)
            .Field("DeathFX", &PlayerController::DeathFX)
            .Field("RunCollider", &PlayerController::RunCollider)
            .Field("JumpCollider", &PlayerController::JumpCollider)
            .Field("LandCollider", &PlayerController::LandCollider);
      });
}

void PlayerController::Awake() {
  Instance = this;
  IsGame = false;
  IsFlyCharacter = false;
  IsSlowMotion = false;
  CharacterType type =
      GamePlusController::IsActive() ? GamePlusController::CurrentCharacter() : CharactersManager::Current();
  CharacterSettings* settings = GetComponent<CharacterSettings>();
  _characterSettings = settings ? settings : gameObject()->AddComponent<CharacterSettings>();
  InitCharacterView(type);
  currentPitch = 1;
  _thisTransform = transform();
  rigidbody2DComp = GetComponent<engine::Rigidbody2D>();
  // The trail is the runner's own child; its children are not active yet while it wakes,
  // so look below it before searching the loaded scenes.
  engine::Transform* trace = transform()->Find("Trace");
  Trace = trace ? trace->gameObject() : engine::GameObject::Find("Trace");
  OriginalSpeed = Speed;
  if (auto* run = RunCollider.Get()) _playerCenterOffsetY = transform()->position().y - run->bounds().min().y;
  if (auto* t = Trace.Get()) _traceMeshRender = t->GetComponent<engine::Renderer>();
  _groundLayer = engine::LayerMask::NameToLayer("Ground");
  _groundLayerMask = engine::LayerMask::GetMask({"Ground"});
  if (auto* view = View(Character)) view->gameObject()->SetActive(true);
  currentChangedSub_ = 1;
  CharactersManager::CurrentChanged.Add(this, &PlayerController::ChangeCharacter);
}

void PlayerController::OnDestroy() {
  if (currentChangedSub_) CharactersManager::CurrentChanged.Remove(this, &PlayerController::ChangeCharacter);
  currentChangedSub_ = 0;
}

void PlayerController::InitCharacterView(CharacterType type) {
  CharacterView* view = CharacterTypeHelper::GetCharacter(type);
  Character = view;
  if (!view) return;
  view->SetCustomPartsVisible(false);
  view->transform()->SetParent(transform(), false);
  if (auto* a = view->Animator()) a->SetEnabled(true);
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayer(view->gameObject(), LayerHelper::Character);
  view->transform()->SetLocalPosition({0, 0, -1});
  view->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
  if (auto* shadow = view->Shadow()) shadow->SetActive(false);
  // The settings start the view's effects as they take it.
  if (auto* settings = _characterSettings.Get())
    settings->Init(view);
  else
    view->InitFx();
  view->EnableFx();
}

void PlayerController::ChangeCharacter(CharacterType type) {
  if (auto* view = View(Character)) CharacterTypeHelper::ReleaseCharacter(view->Type(), view);
  if (auto* settings = _characterSettings.Get()) settings->RestoreTexture();
  Character = nullptr;
  InitCharacterView(type);
}

void PlayerController::SetAnimation(const char* clip) {
  if (auto* view = View(Character)) view->SetAnimation(clip);
}

void PlayerController::PlayEffect(const engine::Handle<engine::GameObject>& fx, engine::Vector2 at) {
  engine::GameObject* g = fx.Get();
  if (!g) return;
  // A one-shot effect of the runner's: it plays its clip where it was started and stays
  // there while the runner goes on.
  if (auto* effect = g->GetComponent<Effect>()) {
    g->SetActive(true);
    effect->PlayAnimation({at.x, at.y, 0});
    return;
  }
  g->transform()->SetPosition({at.x, at.y, 0});
  g->SetActive(false);
  g->SetActive(true);
}

void PlayerController::SetCharacterActive(bool active) {
  if (auto* view = View(Character)) view->gameObject()->SetActive(active);
}

void PlayerController::SetTraceActive(bool active) {
  if (auto* t = Trace.Get()) t->SetActive(active);
}

void PlayerController::SetBodyType(engine::RigidbodyType2D type) {
  if (auto* rb = rigidbody2DComp.Get()) rb->SetBodyType(type);
}

// ---- run operations ----

void PlayerController::Init() {
  if (auto* settings = _characterSettings.Get()) settings->ChangeCharacterColors();
  SetAnimation("Idle");
  if (auto* view = View(Character)) view->EnableFx();
  SetCharacterActive(true);
  SetTraceActive(false);
  IsGame = false;
  SetBodyType(engine::RigidbodyType2D::Static);
}

void PlayerController::StartGame() {
  SetAnimation("Run");
  SetTraceActive(true);
  if (auto* view = View(Character)) view->EnableFx();
  IsGame = true;
  Speed = OriginalSpeed;
  SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (auto* rb = rigidbody2DComp.Get()) rb->SetVelocity({Speed, rb->velocity().y});
}

void PlayerController::SetPause(bool isPause) {
  auto* rb = rigidbody2DComp.Get();
  if (isPause) {
    IsGame = false;
    _currentSpeed = Speed;
    if (rb) {
      _currentVelocity = rb->velocity();
      _currentGravityScale = rb->gravityScale();
    }
    SetBodyType(engine::RigidbodyType2D::Static);
    if (auto* view = View(Character)) view->DisableFx();
  } else {
    SetBodyType(engine::RigidbodyType2D::Dynamic);
    Speed = _currentSpeed;
    if (rb) {
      rb->SetVelocity(_currentVelocity);
      rb->SetGravityScale(_currentGravityScale);
    }
    if (auto* view = View(Character)) view->EnableFx();
    IsGame = true;
  }
  if (auto* view = View(Character)) view->PauseAnimation(isPause);
}

void PlayerController::Death() {
  if (GodMode) return;
  if (!RevivalsController::CanUseLives()) LevelManager::PreDeath();
  MusicManager::StopMusic();
  MusicManager::PlaySFX(SfxType::DEATH);
  SetBodyType(engine::RigidbodyType2D::Static);
  IsGame = false;
  Speed = 0;
  if (auto* fx = DeathFX.Get()) {
    fx->SetActive(true);
    engine::Vector3 p = transform()->position();
    if (fx->GetComponent<Effect>()) PlayEffect(DeathFX, {p.x, p.y});
  }
  SetCharacterActive(false);
  LevelManager::PlayerDead();
}

void PlayerController::FinishGame() {
  LevelManager::PreDeath();
  IsGame = false;
  SetAnimation("Idle");
  SetCharacterActive(false);
  SetTraceActive(false);
  SetBodyType(engine::RigidbodyType2D::Static);
}

void PlayerController::OnRestart() {
  if (auto* settings = _characterSettings.Get()) settings->ChangeCharacterColors();
  IsGame = false;
  IsFlyCharacter = false;
  IsSlowMotion = false;
  jumpFactor = 1;
  Gravity = std::fabs(Gravity);
  engine::Vector3 s = transform()->localScale();
  transform()->SetLocalScale({s.x, std::fabs(s.y), 1});
  Speed = 0;
  SetCharacterActive(true);
  deathFrame = 0;
}

// ---- each frame ----

void PlayerController::CastGroundRay() {
  engine::Vector3 p = transform()->position();
  _hit = engine::Physics2D::Raycast({p.x - 0.23f, p.y - 0.8f * jumpFactor}, {0, -jumpFactor}, 0.3f,
                                    _groundLayerMask);
}

void PlayerController::Update() {
  engine::Vector3 p = transform()->position();
  auto* rb = rigidbody2DComp.Get();
  float vy = rb ? rb->velocity().y : 0;
  CastGroundRay();
  _hit2 = engine::Physics2D::Raycast({p.x + 0.5f, p.y - 0.5f * jumpFactor}, {0, -jumpFactor},
                                     engine::Mathf::Clamp(vy / -10.0f, 1.3f, 1000.0f), _groundLayerMask);
  if (!_hit) _bIsLandFX = false;
  if ((vy > 3 && jumpFactor == 1) || (vy < 3 && jumpFactor == -1)) ChangeCollider(PlayerState::Jump);
  if (_hit) {
    if (!_bIsLandFX) {
      _bIsLandFX = true;
      PlayEffect(LandFX, {_hit.point.x + LandFXOffset.x, _hit.point.y + LandFXOffset.y});
    }
    ChangeCollider(PlayerState::Run);
  } else if (_hit2 && ((vy < -3 && jumpFactor == 1) || (vy > 3 && jumpFactor == -1))) {
    ChangeCollider(PlayerState::Land);
  }
  // A frame without a physics step keeps its press for the next step, once the run was
  // already going at the last step (the tap that starts the run is not a jump).
  const bool steppedThisFrame = _stepFrame == engine::Time::frameCount();
  if (TakePress() && IsGame && _runningAtStep && !steppedThisFrame) _pressBuffer = kPressBuffer;
  if (IsSlowMotion) {
    MusicManager::ChangePitch(currentPitch);
    Speed = OriginalSpeed * currentPitch;
  }
}

void PlayerController::ChangeCollider(PlayerState state) {
  if (state == PlayerState::Fall) return;
  bool jump = state == PlayerState::Jump;
  if (auto* c = RunCollider.Get()) c->SetEnabled(!jump);
  if (auto* c = JumpCollider.Get()) c->SetEnabled(jump);
  if (auto* c = LandCollider.Get()) c->SetEnabled(false);
}

// ---- each physics step ----

void PlayerController::FixedUpdate() {
  _stepFrame = engine::Time::frameCount();
  _runningAtStep = IsGame;
  if (auto* view = View(Character)) view->JetPack(_jectPack.Get(), IsFlyCharacter && IsGame);
  Fall();
  DrawTrace();
  if (!IsGame) {
    SetAnimation("Idle");
    SetTraceActive(false);
    return;
  }
  // With several steps in one frame the frame's ray predates the latest of them; each step
  // must see the ground where the runner is now, or a landing is seen a step late.
  CastGroundRay();
  ProcessInput();
  IsDeath();
  if (!IsGame) return;  // died on this step
  auto* rb = rigidbody2DComp.Get();
  if (!rb) return;
  engine::Vector2 v{Speed, rb->velocity().y};
  rb->SetVelocity(v);
  rb->SetGravityScale(IsFlyCharacter ? jumpFactor * 0.75f : Gravity);
  _currentSpeed = Speed;
  _currentVelocity = v;
  _currentGravityScale = rb->gravityScale();
}

void PlayerController::Fall() {
  if (!_hit && IsGame && !IsFlyCharacter && !IsSlowMotion) SetAnimation("Jump");
}

void PlayerController::DrawTrace() {
  auto* rb = rigidbody2DComp.Get();
  float vy = rb ? rb->velocity().y : 0;
  auto* renderer = _traceMeshRender.Get();
  if (NearlyZero(vy) && Speed > 0) {
    if (_timer < 0 && !IsFlyCharacter && IsGame) {
      if (renderer) renderer->SetEnabled(true);
    } else {
      _timer -= engine::Time::deltaTime();
    }
  } else {
    if (renderer) renderer->SetEnabled(false);
    _timer = TraceTimer;
  }
}

bool PlayerController::TakePress() {
  bool down = engine::Input::GetMouseButtonDown(0) || engine::Input::GetButtonDown("Jump") ||
              engine::Input::GetButtonDown("Submit");
  if (!down || _pressFrame == engine::Time::frameCount()) return false;
  _pressFrame = engine::Time::frameCount();
  return true;
}

void PlayerController::ProcessInput() {
  bool held = engine::Input::GetMouseButton(0) || engine::Input::GetButton("Jump") ||
              engine::Input::GetButton("Submit");
  // A press counts even when it is let go before this step ran (a quick tap, or a frame
  // without a physics step), and a press shortly before a landing jumps on it.
  if (TakePress()) _pressBuffer = kPressBuffer;
  bool buffered = _pressBuffer > 0;
  _pressBuffer -= engine::Time::fixedDeltaTime();
  if (held || buffered) {
    engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                             : engine::Input::mousePosition();
    if (Tarnwick::UI::CameraManager::Raycast(screen)) {
      _pressBuffer = 0;
      return;
    }
    if (held) {
      if (IsFlyCharacter) {
        Fly();
      } else if (IsGame) {
        if (IsSlowMotion)
          SlowMotion();
        else
          Jumping(false);
      }
      return;
    }
    // Let go already: only a jump waits for the ground; the jet pack and the brake act
    // while held.
    if (!IsFlyCharacter && !IsSlowMotion && IsGame) {
      _tookOff = false;
      Jumping(false);
      if (_tookOff) return;
    }
  }
  if (IsFlyCharacter) {
    SetLowFireOnJetPack();
    return;
  }
  if (_hit && IsGame) {
    SetAnimation("Run");
    SetTraceActive(true);
  }
  if (IsSlowMotion) {
    SetTraceActive(false);
    SetAnimation("Skate");
    if (currentPitch < 1)
      currentPitch += 2 * engine::Time::deltaTime();
    else
      currentPitch = 1;
  }
}

engine::RaycastHit2D PlayerController::GroundLandedThisStep(float vy) const {
  float fall = -vy * jumpFactor * engine::Time::fixedDeltaTime();
  if (fall <= 0.2f) return {};
  // The ray starts 0.1 above the feet; reach down as far as this step will carry them.
  engine::Vector3 p = transform()->position();
  return engine::Physics2D::Raycast({p.x - 0.23f, p.y - 0.8f * jumpFactor}, {0, -jumpFactor}, 0.1f + fall,
                                    _groundLayerMask);
}

void PlayerController::Jumping(bool trampoline) {
  auto* rb = rigidbody2DComp.Get();
  float vy = rb ? rb->velocity().y : 0;
  // A jump is a whole number of steps long; the step that would land it is the one that
  // takes off again, or a held run falls a step behind the beat with every jump.
  engine::RaycastHit2D ground = _hit ? _hit : GroundLandedThisStep(vy);
  bCanJump = ground && ground.collider->gameObject()->layer() != LayerHelper::NoJump &&
             vy * jumpFactor <= kRestingJitter && !ground.collider->isTrigger();
  if ((bCanJump || trampoline) && rb) {
    engine::Vector3 p = transform()->position();
    if (bCanJump && !_hit) {
      // Take off from where this step lands, not from the air above it.
      p.y = ground.point.y + jumpFactor * _playerCenterOffsetY;
      transform()->SetPosition(p);
      rb->SetPosition({p.x, p.y});
    }
    rb->SetVelocity({Speed, 0});
    // A trampoline jump can start in the air, where there is no ground point.
    engine::Vector2 at = ground ? ground.point : engine::Vector2{p.x, p.y - _playerCenterOffsetY};
    PlayEffect(JumpFX, {at.x + JumpFXOffset.x, at.y + JumpFXOffset.y});
    rb->AddForce({0, JumpHeight * jumpFactor}, engine::ForceMode2D::Impulse);
    DailyQuestsController::IncreaseValue(QuestType::DailyJumps, 1);
    bCanJump = false;
    _pressBuffer = 0;
    _tookOff = true;
    ChangeCollider(PlayerState::Jump);
  }
  if (IsGame) SetAnimation("Jump");
}

void PlayerController::Fly() {
  if (auto* rb = rigidbody2DComp.Get()) rb->AddForce({0, 0.8f * jumpFactor}, engine::ForceMode2D::Impulse);
  SetHighFireOnJetPack();
}

void PlayerController::SlowMotion() {
  SetTraceActive(true);
  SetAnimation("Skate_brake");
  if (currentPitch > 0.4f)
    currentPitch -= 2 * engine::Time::deltaTime();
  else
    currentPitch = 0.4f;
}

void PlayerController::SetLowFireOnJetPack() {
  for (auto& f : _fires)
    if (auto* a = f.Get()) a->Play("JetPackFireLow");
}

void PlayerController::SetHighFireOnJetPack() {
  for (auto& f : _fires)
    if (auto* a = f.Get()) a->Play("JetPackFireHigh");
}

void PlayerController::IsDeath() {
  auto* rb = rigidbody2DComp.Get();
  if (!rb) return;
  float v = rb->velocity().x;
  velocity = v;
  checkDeath = v <= 0.01f;
  if (checkDeath) {
    ++deathFrame;
    rb->SetVelocity({Speed, rb->velocity().y});
  } else {
    deathFrame = 0;
  }
  if (deathFrame >= 2) Death();
}

// ---- ground snap ----

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || other->layer() != _groundLayer || !collision.collider) return;
  engine::Bounds b = collision.collider->bounds();
  float top = Gravity > 0 ? b.max().y : b.min().y;
  float s = Gravity >= 0 ? 1.0f : -1.0f;
  engine::Vector3 p = transform()->position();
  float d = std::fabs(s * _playerCenterOffsetY + top - p.y);
  if (d > 0.04f && d < 0.23f) {
    float y = top + s * _playerCenterOffsetY;
    transform()->SetPosition({p.x, y, p.z});
    if (auto* rb = rigidbody2DComp.Get()) rb->SetPosition({p.x, y});
  }
}
