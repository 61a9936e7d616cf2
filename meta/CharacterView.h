#pragma once
// The pooled drawing of one character: its sprite animator, shadow, effect object and
// custom parts. The runner wears one and plays its clips by name.
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/render/SpriteAnimator.h"

class CharacterView : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "CharacterView"; }

  engine::Handle<engine::SpriteAnimator> Animator;
  engine::Handle<engine::GameObject> Shadow;
  CharacterType Type = CharacterType::MusicBoy;
  // Clip names are "<kind>/<clip>"; the kinds are "MusicBoy" and "FemaleCharacter".
  std::string animationKind = "MusicBoy";
  engine::Handle<engine::GameObject> _fx;
  std::vector<engine::Handle<engine::Renderer>> _customParts;

  void SetAnimation(const std::string& clipName);
  void PauseAnimation(bool pause);
  void EnableFx();
  void DisableFx();
  void SetCustomPartsVisible(bool isVisible);
  void JetPack(engine::GameObject* jetPackObj, bool active);

  // The clip last asked for, as "<kind>/<clip>" (empty before the first).
  const std::string& currentClip() const { return currentClip_; }

 private:
  std::string currentClip_;
};
