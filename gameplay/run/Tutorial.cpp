/*
 * Keeps four saved tutorial flags and supplies the tools of a guided moment: limiting what the
 * main camera touches, moving an object to the tutorial layer and pointing a hand at it. The flags
 * are read together on first access and then cached. The camera, layer and hand helpers keep their
 * state in statics, so each assign or show call needs its matching release or hide call.
 */
#include "gameplay/run/Tutorial.h"

#include "core/Extensions/ObjectExtensions.h"
#include "core/PrefsSerializer.h"
#include "engine/Camera.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/hints/HandAnimation.h"
#include "ui/core/CameraManager.h"
#include "ui/core/Recycler.h"
#include "ui/core/UICamera.h"

bool Tutorial::IsCutscene = false;
bool Tutorial::_loaded = false;
bool Tutorial::_isOver = false;
bool Tutorial::_isUpgradeOver = false;
bool Tutorial::_isHardModeOver = false;
bool Tutorial::_isLeaderboardShown = false;
bool Tutorial::_raycastLimited = false;
int Tutorial::_savedRaycastMask = -1;
int Tutorial::_nativeLayer = 0;
engine::Handle<engine::SpriteCamera> Tutorial::_mainCamera;
engine::Handle<HandAnimation> Tutorial::_hand;

using Objects = Tarnwick::Extensions::Engine::ObjectExtensions;

// Runs at the start of every flag getter and setter; a key that was never saved counts as false.
void Tutorial::EnsureLoaded() {
  if (_loaded) return;
  _loaded = true;
  _isOver = PrefsSerializer::Load<bool>(kIsOverKey, false);
  _isUpgradeOver = PrefsSerializer::Load<bool>(kUpgradeKey, false);
  _isHardModeOver = PrefsSerializer::Load<bool>(kHardModeKey, false);
  _isLeaderboardShown = PrefsSerializer::Load<bool>(kLeaderboardKey, false);
}

bool Tutorial::IsOver() {
  EnsureLoaded();
  return _isOver;
}
// Loads first, so that no later getter rereads the prefs over the cached value. The other three
// setters work the same way.
void Tutorial::SetIsOver(bool value) {
  EnsureLoaded();
  PrefsSerializer::Save(kIsOverKey, value);
  _isOver = value;
}
bool Tutorial::IsUpgradeOver() {
  EnsureLoaded();
  return _isUpgradeOver;
}
void Tutorial::SetIsUpgradeOver(bool value) {
  EnsureLoaded();
  PrefsSerializer::Save(kUpgradeKey, value);
  _isUpgradeOver = value;
}
bool Tutorial::IsHardModeOver() {
  EnsureLoaded();
  return _isHardModeOver;
}
void Tutorial::SetIsHardModeOver(bool value) {
  EnsureLoaded();
  PrefsSerializer::Save(kHardModeKey, value);
  _isHardModeOver = value;
}
bool Tutorial::IsLeaderboardShown() {
  EnsureLoaded();
  return _isLeaderboardShown;
}
void Tutorial::SetIsLeaderboardShown(bool value) {
  EnsureLoaded();
  PrefsSerializer::Save(kLeaderboardKey, value);
  _isLeaderboardShown = value;
}

// Looks the camera up again whenever the handle is empty. The result can be null, which both
// raycast methods check.
engine::SpriteCamera* Tutorial::MainGamera() {
  if (!_mainCamera) _mainCamera = Tarnwick::UI::CameraManager::GetSpriteCamera(LayerHelper::Default, false);
  return _mainCamera.Get();
}

void Tutorial::AssignCameraRaycastLayer() {
  engine::SpriteCamera* cam = MainGamera();
  if (!cam) return;
  if (auto* ui = cam->GetComponent<Tarnwick::UI::UICamera>()) {
    // The one UI camera also touches popups and message boxes: remember its whole mask.
    if (!_raycastLimited) _savedRaycastMask = ui->raycastLayerMask;
    // Marks the mask as saved, so a second call before the release does not store the limited mask
    // as the original.
    _raycastLimited = true;
    // The guided moments explain themselves in message boxes, which must still close.
    ui->AssignRaycastLayerMask(1 << LayerHelper::Tutorial | 1 << LayerHelper::MessageBox);
  }
  // Lets the camera draw the tutorial layer too, so that an object moved there by AssignLayer
  // stays visible.
  if (engine::Camera* host = cam->camera()) host->cullingMask |= 1 << LayerHelper::Tutorial;
}

void Tutorial::ReleaseCameraRaycastLayer() {
  engine::SpriteCamera* cam = MainGamera();
  if (!cam) return;
  if (auto* ui = cam->GetComponent<Tarnwick::UI::UICamera>()) {
    // Back to what it touched before the limit, not the default layer alone, or every popup
    // and message box would stop taking taps after a guided moment.
    ui->AssignRaycastLayerMask(_raycastLimited ? _savedRaycastMask : 1 << LayerHelper::Default);
    _raycastLimited = false;
  }
  if (engine::Camera* host = cam->camera()) host->cullingMask &= ~(1 << LayerHelper::Tutorial);
}

void Tutorial::AssignLayer(engine::GameObject* gameObject) {
  if (!gameObject) return;
  // One slot remembers one layer, the root's: release an object before assigning the next. On
  // release the children get the root's former layer as well.
  _nativeLayer = gameObject->layer();
  Objects::SetLayerRecursive(gameObject, LayerHelper::Tutorial);
}

void Tutorial::ReleaseLayer(engine::GameObject* gameObject) {
  if (!gameObject) return;
  Objects::SetLayerRecursive(gameObject, _nativeLayer);
}

void Tutorial::ShowHand(engine::Transform* objectTranform, engine::Vector3 offset) {
  if (!objectTranform) return;
  if (!_hand) _hand = Tarnwick::UI::Recycler::Get<HandAnimation>();
  HandAnimation* hand = _hand.Get();
  if (!hand) return;
  hand->transform()->SetParent(objectTranform, false);
  hand->transform()->SetLocalPosition(offset);
  // The hand takes its target's current layer, so the same camera masks apply to both.
  Objects::SetLayerRecursive(hand->gameObject(), objectTranform->gameObject()->layer());
  hand->Play();
}

void Tutorial::HideHand() {
  if (HandAnimation* hand = _hand.Get()) Tarnwick::UI::Recycler::Release(hand);
  // Forgets the released hand, so the next ShowHand asks the pool for one instead of moving a hand
  // that was already given back.
  _hand.Reset();
}
