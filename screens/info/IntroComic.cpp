/*
 * Drives the comic pages from their opening to the start of level 1. A click on the button or the
 * back key reaches OnNextButton, which runs the page's GoNext and then reports a tutorial step;
 * the other step is reported when the opening is complete. A page holds one sequence at a time,
 * killed before the next is built, and that sequence's closing callback tells the popup base that
 * the opening or closing has finished.
 */
#include "screens/info/IntroComic.h"

#include "core/PrefsSerializer.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "meta/shop/Subscription.h"
#include "screens/GamePage.h"
#include "services/analytics/Analytics.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/ShortcutExtensionsText.h"
#include "ui/core/TextExtensions.h"
#include "ui/views/PageManager.h"

using Tarnwick::Extensions::TextExtensions;
using Tarnwick::UI::BasePopup;

namespace {

// The pages add no template fields of their own, so one list of fields serves all three types.
template <typename T>
void RegisterPage(const char* name) {
  engine::ComponentRegistry::Register<T>(name, [](engine::FieldTable<T>& t) {
    t.Field("_container", &T::_container)
        .Field("_nextButton", &T::_nextButton)
        .Field("_background", &T::_background)
        .Field("_picture", &T::_picture)
        .Field("_texts", &T::_texts);
  });
}

bool OnIPhone() {
  return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

void RegisterIntroComic() {
  RegisterPage<FirstInfoPopup>("FirstInfoPopup");
  RegisterPage<SecondInfoPopup>("SecondInfoPopup");
  RegisterPage<ThirdInfoPopup>("ThirdInfoPopup");
}

void IntroComicPopup::OnCreate() {
  _transform = transform();
  // The callback holds a handle, not a bare pointer, so a click that comes after the page is
  // destroyed does nothing.
  engine::Handle<IntroComicPopup> self(this);
  if (Tarnwick::UI::Button* b = _nextButton.Get())
    b->Click.Add([self] {
      if (IntroComicPopup* p = self.Get()) p->OnNextButton();
    });
}

void IntroComicPopup::OnOpenComplete() {
  Analytics::SetTutorialStep(_openStep);
}

void IntroComicPopup::OnNextButton() {
  GoNext();
  Analytics::SetTutorialStep(_nextStep);
}

void IntroComicPopup::PlayAnimationOpen(View*) {
  _animation.Kill();
  engine::Vector3 at = transform()->position();
  // Only x and y go back to the centre; z is kept, so the page stays at its depth.
  transform()->SetPosition({0, 0, at.z});
  engine::Sequence seq = engine::Tweens::Sequence();
  if (IsFirstPage()) {
    TextExtensions::SetAlpha(_background.Get(), 1);
    TextExtensions::SetAlpha(_picture.Get(), 1);
  } else if (engine::SpriteBase* picture = _picture.Get()) {
    TextExtensions::SetAlpha(picture, 0);
    seq.Append(ShortcutExtensionsSprite::DOFade(picture, 1, 0.2f));
  }
  // All texts are made transparent first, then appended one by one, so they appear in reading
  // order. A later page with three texts takes 0.2 + 3 * 0.1 = 0.5 seconds.
  for (auto& t : _texts) TextExtensions::SetAlpha(t.Get(), 0);
  for (auto& t : _texts)
    if (Tarnwick::UI::Text* text = t.Get()) seq.Append(ShortcutExtensionsText::DOFade(text, 1, 0.1f, true));
  if (IsFirstPage())
    if (auto* b = dynamic_cast<AnimatedButton*>(_nextButton.Get())) seq.Join(b->Show(0.2f));
  engine::Handle<IntroComicPopup> self(this);
  seq.AppendCallback([self] {
    if (IntroComicPopup* p = self.Get()) p->CompleteAnimationOpen();
  });
  _animation = seq;
}

void IntroComicPopup::PlayAnimationClose(View*) {
  _animation.Kill();
  engine::Sequence seq = engine::Tweens::Sequence();
  // Closing runs the opening backwards: last text first, the picture at the end.
  for (auto it = _texts.rbegin(); it != _texts.rend(); ++it)
    if (Tarnwick::UI::Text* text = it->Get()) seq.Append(ShortcutExtensionsText::DOFade(text, 0, 0.1f, true));
  if (engine::SpriteBase* picture = _picture.Get())
    seq.Append(ShortcutExtensionsSprite::DOFade(picture, 0, 0.2f));
  engine::Handle<IntroComicPopup> self(this);
  seq.AppendCallback([self] {
    IntroComicPopup* p = self.Get();
    if (!p) return;
    Tarnwick::UI::ParkView(p->transform());
    p->CompleteAnimationClose();
  });
  _animation = seq;
}

void IntroComicPopup::OnDestroy() {
  _animation.Kill();
  Popup::OnDestroy();
}

void FirstInfoPopup::GoNext() {
  BasePopup::Open<SecondInfoPopup>(nullptr, true);
}

void SecondInfoPopup::GoNext() {
  BasePopup::Open<ThirdInfoPopup>(nullptr, true);
}

void ThirdInfoPopup::GoNext() {
  if (!OnIPhone() || Subscription::Enabled) {
    StartGame();
    return;
  }
  // The phone's subscription offer comes in this page's place; the game starts when it closes.
  for (const auto& [type, path] : BasePopup::TypePath) {
    // The offer is looked up by its type name and must also be registered. If no entry passes both
    // tests, the loop ends and the game starts at once.
    if (type.Name() != "ChainSubscriptionPopup" || !BasePopup::IsRegistered(type)) continue;
    auto param = Tarnwick::UI::MakeViewParam();
    engine::Handle<ThirdInfoPopup> self(this);
    param->Closed.Add([self] {
      if (ThirdInfoPopup* p = self.Get()) p->StartGame();
    });
    BasePopup::Open(type, param, true);
    return;
  }
  StartGame();
}

void ThirdInfoPopup::StartGame() {
  Tarnwick::UI::PageManager::Open<GamePage>(Tarnwick::UI::MakeViewParam(GamePage::kLevelIndexKey, 1));
  // The base version is named on purpose: this class's own BackPressed leads to OnNextButton and
  // GoNext, and so back into StartGame.
  Popup::BackPressed();
}

void ThirdInfoPopup::OnCloseComplete() {
  if (!OnIPhone()) PrefsSerializer::Save(ComicsShownKey, true);
}
