#pragma once
// The generic localizer: a component that writes its key's text into the text component
// beside it, and again whenever the language changes while it is enabled.
//
// A key the table lacks is logged with the object's name and leaves the label as it was,
// on enable and on a language change alike: one bad label never stops the others.
#include <string>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "text/localization/LocalizedTexts.h"

namespace Tarnwick::Localization {

template <typename TComponent>
class TextLocalizer : public engine::Behaviour {
 public:
  virtual void SetText(const std::string& value) = 0;
  virtual std::string GetText() = 0;

  const std::string& Key() const { return _key; }
  void SetKey(const std::string& key) { _key = key; }
  // The text component of the same object, found once; added when there is none.
  TComponent* TextMesh() {
    if (!_textMesh) {
      TComponent* found = gameObject()->template GetComponent<TComponent>();
      _textMesh = found ? found : gameObject()->template AddComponent<TComponent>();
    }
    return _textMesh.Get();
  }

  void OnEnable() override {
    if (engine::Application::isPlaying() && !_subscribed) {
      LocalizedTexts::ChangeLanguage.Add(this, &TextLocalizer::LanguageOnChange);
      _subscribed = true;
    }
    if (_key.empty()) return;
    if (const std::string* text = Lookup(engine::Application::isPlaying() ? LocalizedTexts::Language()
                                                                          : engine::SystemLanguage::English))
      SetText(*text);
  }

  virtual void LanguageOnChange(engine::SystemLanguage language) {
    (void)language;  // the language is read anew
    if (_key.empty()) return;
    if (const std::string* text = Lookup(LocalizedTexts::Language())) SetText(*text);
  }

  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }
  ~TextLocalizer() override { Unsubscribe(); }

 protected:
  // The key's text in that language; null, with the error logged, when the table lacks it.
  const std::string* Lookup(engine::SystemLanguage language) const {
    LocalizationDocument* document = LocalizedTexts::Document();
    const std::string* text =
        document && document->ContainsKey(_key) ? document->TryGet(_key, language) : nullptr;
    if (!text) engine::Log::Error("[" + gameObject()->name() + "] key not found.");
    return text;
  }

  std::string _key;
  engine::Handle<TComponent> _textMesh;

 private:
  void Unsubscribe() {
    if (!_subscribed) return;
    LocalizedTexts::ChangeLanguage.Remove(this, &TextLocalizer::LanguageOnChange);
    _subscribed = false;
  }
  bool _subscribed = false;
};

}  // namespace Tarnwick::Localization
