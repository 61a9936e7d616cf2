#pragma once
// Gives the text beside it the language's font and line spacing, whoever sets its content.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "text/component/Text.h"

namespace Tarnwick::UI {

class FontChanger : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "FontChanger"; }
  void Awake() override;
  void OnDestroy() override;
  ~FontChanger() override;
  void OnLanguageChanged(engine::SystemLanguage language);

 private:
  void Unsubscribe();
  engine::Handle<Text> _text;
  float _lineSpacing = 1;
  bool _subscribed = false;
};

}  // namespace Tarnwick::UI
