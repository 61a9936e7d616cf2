#pragma once
// The terms block of the subscription popups: the subscription's price text over two links
// side by side, terms of service and privacy policy, opened in the desktop's browser. It
// is the content a TextScroll moves, so its size is that of its drawn texts.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "screens/views/LoadingBlocker.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class TermsContainer final : public Tarnwick::UI::ListViewContainer {
 public:
  const char* TypeName() const override { return "TermsContainer"; }

  // Settings of the build (RR_TERMS_OF_SERVICE_URL, RR_PRIVACY_POLICY_URL).
  static std::string Terms;
  static std::string PrivacyPolicy;
  // How a link is opened: the desktop's handler, or only a log line in headless runs.
  // Tests put a recorder here; an empty one restores the default.
  static std::function<void(const std::string&)> LinkOpener;
  static void OpenLink(const std::string& link);

  // Half the gap between the two links, and their depth in front of the text.
  static constexpr float kLinkGap = 0.2f;
  static constexpr float kLinkZ = -0.4f;

  engine::Handle<Tarnwick::UI::Text> _mainLabel;
  engine::Handle<Tarnwick::UI::Text> _termsLabel;
  engine::Handle<Tarnwick::UI::Text> _privacyLabel;
  engine::Handle<Tarnwick::UI::Button> _termsButton;
  engine::Handle<Tarnwick::UI::Button> _privacyButton;

  // Fills the texts and lays the block out around them.
  void UpdateText();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool _created = false;
  engine::Subscription _languageChanged;
};
