/*
 * Builds the hard-mode comic as slide data and hands it to InfoWindow, which shows the slides in
 * list order and runs the close action after its closing fade.
 */
#include "screens/info/ComicSlides.h"

#include <utility>

#include "meta/shop/Subscription.h"
#include "screens/info/InfoWindow.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BasePopup.h"

namespace ComicSlides {

std::vector<SlideData> HardMode() {
  std::vector<SlideData> slides;
  // The text is a function, called when the slide is shown, so it is looked up then and not when
  // the list is built.
  slides.emplace_back("GamePlus/Comics/1", [] { return Texts::Info::Message1(); });
  slides.emplace_back("GamePlus/Comics/2", [] { return Texts::Info::Message2(); });
  slides.emplace_back("GamePlus/Comics/3", [] { return Texts::Info::Message3(); });
  return slides;
}

void OpenHardModeComic(std::function<void()> closeAction) {
  auto param = Tarnwick::UI::MakeViewParam(InfoWindow::DataKey, HardMode());
  // The key is left out for an empty action; the window checks for the key before reading it.
  if (closeAction) param->Add(InfoWindow::CloseActionKey, std::move(closeAction));
  // Passed as the main page passes it; the window does not read it.
  param->Add(InfoWindow::NeedSubscriptionKey, !static_cast<bool>(Subscription::Enabled));
  Tarnwick::UI::PopupManager::Open<InfoWindow>(param, false);
}

}  // namespace ComicSlides
