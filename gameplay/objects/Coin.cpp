/*
 * Runs one coin from resting to taken and back: a beat moves it, a trigger contact credits the
 * run, and a restart decides whether that credit stands. The collider's enabled flag doubles as
 * the taken flag, so whatever switches the collider also changes what Taken() answers. A visible
 * label stops the bobbing and starts the rise in Update, until the delayed call or a restart hides
 * it.
 */
#include "gameplay/objects/Coin.h"

#include <string>

#include "core/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/music/BeatDetector.h"
#include "gameplay/run/LevelManager.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyQuestsController.h"

namespace {
::TemporarySaver& Record() {
  // Points the level's shared record at the singleton on first use, so the dereference below does
  // not meet null.
  if (!LevelManager::TemporarySaver) LevelManager::TemporarySaver = &::TemporarySaver::Instance();
  return *LevelManager::TemporarySaver;
}
}  // namespace

void RegisterCoin() {
  engine::ComponentRegistry::Register<Coin>("Coin", [](engine::FieldTable<Coin>& f) {
    f.Field("_plusOneText", &Coin::_plusOneText).Field("_backgroundSprite", &Coin::_backgroundSprite);
  });
}

// There is no separate flag: SetShown(false) on a pick-up turns the collider off, and that is read
// here. A coin without a collider reads as not taken.
bool Coin::Taken() const {
  const auto* c = colliderComp.Get();
  return c && !c->enabled();
}

bool Coin::LabelVisible() const {
  const auto* label = _plusOneText.Get();
  return label && label->Visible();
}

void Coin::Start() {
  animator = GetComponent<engine::SpriteAnimator>();
  mesh = GetComponent<engine::Renderer>();
  colliderComp = GetComponent<engine::CircleCollider2D>();
  if (auto* label = _plusOneText.Get()) label->SetVisible(false);
  thisTransform = transform();
  oldPosition = transform()->position();
  // With the collider off, Taken() answers true here too, so OnRestart has to leave before it
  // could treat the coin as a refund.
  if (GamePlusController::IsActive()) {
    if (auto* r = mesh.Get()) r->SetEnabled(false);
    if (auto* c = colliderComp.Get()) c->SetEnabled(false);
  }
}

void Coin::OnEnable() {
  if (subscribed_) return;
  BeatDetector::OnBeat.Add(this, &Coin::OnBeat);
  LevelManager::Restart.Add(this, &Coin::OnRestart);
  LevelManager::CloseStart.Add(this, &Coin::OnGameClosed);
  subscribed_ = true;
}

void Coin::OnDisable() {
  if (!subscribed_) return;
  BeatDetector::OnBeat.Remove(this, &Coin::OnBeat);
  LevelManager::Restart.Remove(this, &Coin::OnRestart);
  LevelManager::CloseStart.Remove(this, &Coin::OnGameClosed);
  subscribed_ = false;
}

void Coin::OnDestroy() {
  StopDelayedCall();
}

void Coin::OnBeat(float value) {
  // Before its first start the coin has no resting place to bob around.
  if (!thisTransform || LabelVisible()) return;
  // Offsets start from the stored rest position, so beats do not add up. A value of 0.8 lifts the
  // coin by 0.4 and gives the halo alpha 0.3; at 0.5 or less the halo is clear.
  thisTransform->SetPosition(oldPosition + engine::Vector3{0, 0.5f * value, -1});
  if (auto* halo = _backgroundSprite.Get())
    halo->SetColor({1, 1, 1, engine::Mathf::Clamp(value - 0.5f, 0.0f, 1.0f)});
}

void Coin::OnTriggerEnter2D(engine::Collider2D* other) {
  // A coin already taken (two runner colliders entering in one step) credits nothing more.
  if (!other || !other->gameObject()->CompareTag("Player") || Taken()) return;
  const int amount = BoostersManager::CoinsBoost(1);
  ::TemporarySaver& record = Record();
  record.SetCoins(static_cast<long long>(record.Coins()) + amount);

  if (auto* label = _plusOneText.Get()) {
    label->SetValue("+" + std::to_string(amount));
    label->SetVisible(true);
    label->transform()->SetPosition(transform()->position());
  }
  // A timer still running from before would hide the new label too early.
  StopDelayedCall();
  engine::Handle<Coin> self(this);
  _delayedCall = DelayedCall::Run(kLabelSeconds, [self] {
    if (Coin* coin = self.Get()) coin->HideLabel();
  });
  // Turning the collider off here is what makes Taken() true and blocks a second credit.
  SetShown(false);
  DailyQuestsController::IncreaseValue(QuestType::DailyCoinsCount, 1);
}

void Coin::Update() {
  if (!LevelManager::IsInitialized || !LabelVisible()) return;
  engine::Transform* t = _plusOneText->transform();
  engine::Vector3 p = t->position();
  // At 5 units per second for 2 seconds the label climbs about 10 units.
  t->SetPosition({p.x, p.y + kLabelRise * engine::Time::deltaTime(), p.z});
}

void Coin::OnRestart(bool) {
  // Hard-mode coins stay hidden and inert for the whole run.
  if (GamePlusController::IsActive()) return;
  engine::Transform* runner = LevelManager::PlayerTransform.Get();
  const bool ahead = runner && runner->position().x < transform()->position().x;
  // Read before SetShown(true) below, which turns the collider on and would erase the answer. With
  // the runner at x = 10, a taken coin at 14 is refunded and can be taken again; one at 6, or at
  // exactly 10, stays counted.
  const bool taken = Taken();
  if (taken && ahead) {
    ::TemporarySaver& record = Record();
    record.SetCoins(static_cast<long long>(record.Coins()) - BoostersManager::CoinsBoost(1));
  }
  StopDelayedCall();
  HideLabel();
  SetShown(true);
  // A coin that stays counted is shown again but cannot credit twice: the runner may be
  // standing on it, as at a checkpoint right beside it.
  if (taken && !ahead)
    if (auto* c = colliderComp.Get()) c->SetEnabled(false);
}

void Coin::OnGameClosed() {
  StopDelayedCall();
}

void Coin::HideLabel() {
  if (auto* label = _plusOneText.Get()) {
    label->SetVisible(false);
    label->transform()->SetPosition(transform()->position());
  }
}

void Coin::SetShown(bool shown) {
  if (auto* r = mesh.Get()) r->SetEnabled(shown);
  if (auto* halo = _backgroundSprite.Get()) halo->SetEnabled(shown);
  if (auto* c = colliderComp.Get()) c->SetEnabled(shown);
}

void Coin::StopDelayedCall() {
  DelayedCall::Stop(_delayedCall);
  _delayedCall = {};
}

void Coin::OnBecameVisible() {
  if (auto* a = animator.Get()) a->SetEnabled(true);
}

void Coin::OnBecameInvisible() {
  if (auto* a = animator.Get()) a->SetEnabled(false);
}
