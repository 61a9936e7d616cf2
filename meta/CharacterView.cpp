#include "meta/CharacterView.h"

#include "engine/Template.h"

void RegisterCharacterView() {
  std::vector<std::pair<std::string, CharacterType>> names;
  for (int i = 0; i < kCharacterTypeCount; ++i)
    names.emplace_back(CharacterTypeName(static_cast<CharacterType>(i)), static_cast<CharacterType>(i));
  engine::EnumRegistry::Register<CharacterType>(std::move(names));
  engine::ComponentRegistry::Register<CharacterView>(
      "CharacterView", [](engine::FieldTable<CharacterView>& f) {
        f.Field("Animator", &CharacterView::Animator)
            .Field("Shadow", &CharacterView::Shadow)
            .Field("Type", &CharacterView::Type)
            .Field("animationKind", &CharacterView::animationKind)
            .Field("_fx", &CharacterView::_fx)
            .Field("_customParts", &CharacterView::_customParts);
      });
}

void CharacterView::SetAnimation(const std::string& clipName) {
  std::string clip = animationKind + "/" + clipName;
  // Asking for the clip already shown every step must not restart it.
  if (clip == currentClip_ && Animator && Animator->isPlaying()) return;
  currentClip_ = clip;
  if (auto* a = Animator.Get()) {
    a->Play(clip);
    a->Resume();
  }
}

void CharacterView::PauseAnimation(bool pause) {
  if (auto* a = Animator.Get()) pause ? a->Pause() : a->Resume();
}

void CharacterView::EnableFx() {
  if (auto* fx = _fx.Get()) fx->SetActive(true);
}

void CharacterView::DisableFx() {
  if (auto* fx = _fx.Get()) fx->SetActive(false);
}

void CharacterView::SetCustomPartsVisible(bool isVisible) {
  for (auto& r : _customParts)
    if (auto* renderer = r.Get()) renderer->SetEnabled(isVisible);
}

void CharacterView::JetPack(engine::GameObject* jetPackObj, bool active) {
  if (active) SetAnimation("JetPack");
  if (jetPackObj) jetPackObj->SetActive(active);
}
