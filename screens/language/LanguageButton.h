#pragma once
// A button of the language popup: green while its language is the current one, blue
// otherwise; a click picks its language.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "ui/core/AnimatedButton.h"

class LanguageButton : public engine::Behaviour {
 public:
  static constexpr const char* kCurrentSprite = "Buttons/Green";
  static constexpr const char* kOtherSprite = "Buttons/Blue";

  const char* TypeName() const override { return "LanguageButton"; }

  // Set in the template: the language this button selects.
  engine::SystemLanguage _language = engine::SystemLanguage::English;

  void ChangeSprite();
  void ChangeLanguage();

  void Awake() override;
  void OnDestroy() override;

  AnimatedButton* Button() const { return _button.Get(); }

 private:
  engine::Handle<AnimatedButton> _button;
  engine::Subscription _languageChanged;
  bool _created = false;
};
