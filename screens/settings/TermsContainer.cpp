/*
 * Fills a block with the subscription text and two links, sizes it to the drawn texts, and opens
 * the links. Awake connects the buttons and the language event and then calls UpdateText, which
 * runs again on a language change because new texts have new sizes. OpenLink tries LinkOpener
 * first, then logs the link in headless runs, and otherwise hands it to the desktop.
 */
#include "screens/settings/TermsContainer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/physics3d/BoxCollider.h"
#include "meta/shop/PurchaseManager.h"
#include "platform/social/DesktopOpen.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"

#ifndef RR_TERMS_OF_SERVICE_URL
// Used when the build defines no address of its own. A build's value needs its quotes, since it
// initialises a std::string.
#define RR_TERMS_OF_SERVICE_URL "https://rhythmrunner.example/terms"
#endif
#ifndef RR_PRIVACY_POLICY_URL
#define RR_PRIVACY_POLICY_URL "https://rhythmrunner.example/privacy"
#endif

std::string TermsContainer::Terms = RR_TERMS_OF_SERVICE_URL;
std::string TermsContainer::PrivacyPolicy = RR_PRIVACY_POLICY_URL;
std::function<void(const std::string&)> TermsContainer::LinkOpener;

void RegisterTermsContainer() {
  engine::ComponentRegistry::Register<TermsContainer>(
      "TermsContainer", [](engine::FieldTable<TermsContainer>& t) {
        t.Field("_size", &TermsContainer::_size)
            .Field("_mainLabel", &TermsContainer::_mainLabel)
            .Field("_termsLabel", &TermsContainer::_termsLabel)
            .Field("_privacyLabel", &TermsContainer::_privacyLabel)
            .Field("_termsButton", &TermsContainer::_termsButton)
            .Field("_privacyButton", &TermsContainer::_privacyButton);
      });
}

void TermsContainer::OpenLink(const std::string& link) {
  if (LinkOpener) {
    LinkOpener(link);
    return;
  }
  if (engine::Application::isHeadless()) {
    engine::Log::Info("[TermsContainer] Opening " + link);
    return;
  }
  std::string error;
  // A failure is logged and goes no further: the caller gets no result.
  if (!OpenWithDesktopHandler(link, error))
    engine::Log::Warning("[TermsContainer] Can't open " + link + ": " + error);
}

void TermsContainer::Awake() {
  // A second pass would connect the clicks twice, and one tap would open the link two times.
  if (_created) return;
  _created = true;
  // The address is read at the tap, not here, so a later change to the static string takes effect.
  if (Tarnwick::UI::Button* b = _privacyButton.Get()) b->Click.Add([] { OpenLink(PrivacyPolicy); });
  if (Tarnwick::UI::Button* b = _termsButton.Get()) b->Click.Add([] { OpenLink(Terms); });
  engine::Handle<TermsContainer> self(this);
  _languageChanged =
      Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add([self](engine::SystemLanguage) {
        if (TermsContainer* c = self.Get()) c->UpdateText();
      });
  UpdateText();
}

void TermsContainer::OnDestroy() {
  // The static event outlives this block, so its listener has to be taken out.
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageChanged);
}

void TermsContainer::UpdateText() {
  Tarnwick::UI::Text* main = _mainLabel.Get();
  Tarnwick::UI::Text* terms = _termsLabel.Get();
  Tarnwick::UI::Text* privacy = _privacyLabel.Get();
  // The layout needs the sizes of the three labels, so with one missing nothing is changed.
  if (!main || !terms || !privacy) {
    engine::Log::Warning("[TermsContainer] " + gameObject()->name() + " misses one of its labels");
    return;
  }
  // A label set to the text it already holds is not rebuilt; the space forces it.
  terms->SetValue(" ");
  privacy->SetValue(" ");
  main->SetValue(Texts::Subscription::Info(PurchaseManager::GetPackPrice(Pack::Subscription)));
  terms->SetValue(Texts::Buttons::TermsOfService());
  privacy->SetValue(Texts::Buttons::PrivacyPolicy());

  // Measured after the new texts are set; earlier sizes would belong to the old language or to the
  // single space.
  const engine::Vector2 m = main->TextSize(), t = terms->TextSize(), p = privacy->TextSize();
  // Leaves room for two link heights: a text 4 high with links 0.5 high makes a block of 5, the
  // text at y = 0.25 and the links at y = -2.25. The terms label's height stands for both links.
  SetSize({m.x, m.y + 2 * t.y});
  engine::Vector3 mainAt = main->transform()->localPosition();
  main->transform()->SetLocalPosition({mainAt.x, t.y * 0.5f, mainAt.z});
  const float linksY = -(m.y + t.y) * 0.5f;
  auto place = [](Tarnwick::UI::Button* button, engine::Vector3 at, engine::Vector2 size) {
    if (!button) return;
    button->transform()->SetLocalPosition(at);
    // Fits the tap area to the translated text and keeps the collider's depth.
    if (auto* box = button->GetComponent<engine::BoxCollider>()) box->size = {size.x, size.y, box->size.z};
  };
  // The gap is kept on both sides of x = 0: a centred terms text 3 wide sits at -1.7 and ends at
  // -0.2, and the privacy text starts at 0.2.
  place(_termsButton.Get(), {-t.x * 0.5f - kLinkGap, linksY, kLinkZ}, t);
  place(_privacyButton.Get(), {p.x * 0.5f + kLinkGap, linksY, kLinkZ}, p);
}
