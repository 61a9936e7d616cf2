/*
 * Plays a list of slides in one popup, with _slideCounter as the shared position. OnOpenStart
 * loads the list and shows the first slide; each press of the button or back key then goes through
 * BackPressed, which moves on or, at the last slide, closes. Fades run as tween sequences whose
 * callbacks finish the step: they complete the opening or closing, swap the slide or lift the
 * touch blocker. During the tutorial cutscene each slide also reports when it was opened and left.
 */
#include "screens/info/InfoWindow.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/Tutorial.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/ShortcutExtensionsText.h"
#include "ui/core/TextExtensions.h"

using Tarnwick::Extensions::TextExtensions;
using Tarnwick::UI::ViewParamPtr;

void RegisterInfoWindow() {
  engine::ComponentRegistry::Register<InfoWindow>("InfoWindow", [](engine::FieldTable<InfoWindow>& t) {
    t.Field("_container", &InfoWindow::_container)
        .Field("_nextButton", &InfoWindow::_nextButton)
        .Field("_background", &InfoWindow::_background)
        .Field("_picture", &InfoWindow::_picture)
        .Field("_text", &InfoWindow::_text);
  });
}

namespace {

engine::Tween FadeText(Tarnwick::UI::Text* text, float to, float seconds) {
  // A missing text still takes up its time, so the rest of the sequence keeps its pace.
  if (!text) return engine::Tweens::Sequence().AppendInterval(seconds);
  return ShortcutExtensionsText::DOFade(text, to, seconds, true);
}

engine::Tween FadeSprite(engine::SpriteBase* sprite, float to, float seconds) {
  if (!sprite) return engine::Tweens::Sequence().AppendInterval(seconds);
  return ShortcutExtensionsSprite::DOFade(sprite, to, seconds);
}

}  // namespace

void InfoWindow::OnCreate() {
  _transform = transform();
  engine::Handle<InfoWindow> self(this);
  // The next button is the window's close control: it goes where the back key goes.
  if (AnimatedButton* b = _nextButton.Get())
    b->Click.Add([self] {
      if (InfoWindow* w = self.Get()) w->BackPressed();
    });
}

void InfoWindow::OnOpenStart(const ViewParamPtr& param) {
  if (!param || !param->ContainsKey(DataKey)) {
    engine::Log::Warning("[InfoWindow] Missing Data");
    return;
  }
  // Kept until the closing animation has finished, which takes it out and runs it.
  if (param->ContainsKey(CloseActionKey)) _closeAction = param->Get<std::function<void()>>(CloseActionKey);
  _data = param->Get<std::vector<SlideData>>(DataKey);
  _slideCounter = 0;
  ShowSlide(0);
}

void InfoWindow::ShowSlide(int index) {
  // An index outside the list leaves the current slide on screen.
  if (index < 0 || index >= SlideCount()) return;
  const SlideData& slide = _data[index];
  if (Tarnwick::UI::Text* text = _text.Get()) text->SetValue(slide.Text ? slide.Text() : std::string());
  if (engine::SpriteBase* picture = _picture.Get()) picture->SetSprite(slide.PictureName);
}

void InfoWindow::OnOpenComplete() {
  LogAnalyticsOnOpen();
}

void InfoWindow::PlayAnimationOpen(View*) {
  // An animation still running would fight the new one over the same alphas.
  _animation.Kill();
  engine::Vector3 at = transform()->position();
  // Brought to the middle of the screen with its depth kept; everything is then made transparent
  // before the fades begin.
  transform()->SetPosition({0, 0, at.z});
  TextExtensions::SetAlpha(_background.Get(), 0);
  TextExtensions::SetAlpha(_picture.Get(), 0);
  TextExtensions::SetAlpha(_text.Get(), 0);
  engine::Handle<InfoWindow> self(this);
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.Append(FadeSprite(_background.Get(), 1, 0.2f))
      .Append(FadeSprite(_picture.Get(), 1, 0.2f))
      .Append(FadeText(_text.Get(), 1, 0.1f));
  // Joined to the text's fade, so the button appears along with the text, after the picture.
  if (AnimatedButton* b = _nextButton.Get()) seq.Join(b->Show(0.2f));
  seq.OnComplete([self] {
    if (InfoWindow* w = self.Get()) w->CompleteAnimationOpen();
  });
  _animation = seq;
}

void InfoWindow::PlayAnimationClose(View*) {
  _animation.Kill();
  engine::Handle<InfoWindow> self(this);
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.Append(FadeText(_text.Get(), 0, 0.2f));
  if (AnimatedButton* b = _nextButton.Get()) seq.Join(b->Hide(0.2f));
  seq.Append(FadeSprite(_picture.Get(), 0, 0.2f)).Append(FadeSprite(_background.Get(), 0, 0.2f));
  seq.OnComplete([self] {
    InfoWindow* w = self.Get();
    if (!w) return;
    Tarnwick::UI::ParkView(w->transform());
    w->CompleteAnimationClose();
    // Runs last, when the window counts as closed. The member is emptied before the call, so the
    // action runs once and may open this window again with a new action without losing it.
    if (auto action = std::exchange(w->_closeAction, nullptr)) action();
  });
  _animation = seq;
}

void InfoWindow::BackPressed() {
  // The blocker keeps taps off during a change, but not the back key: a second press
  // would skip a slide, or close the window halfway through the fade.
  if (IsChangingSlide()) return;
  LogAnalyticsOnNext();
  // With three slides, presses at counters 0 and 1 move on, and the press at 2 closes.
  if (_slideCounter < SlideCount() - 1)
    ChangeSlide();
  else
    Popup::BackPressed();
}

void InfoWindow::ChangeSlide() {
  // Stays up until the sequence completes, or until OnDestroy if the window goes first.
  _blocker = Tarnwick::UI::ShowBlocker(gameObject()->layer());
  // Raised before the fade starts; the callback in the middle and the report at the end both read
  // the new value.
  _slideCounter += 1;
  engine::Handle<InfoWindow> self(this);
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.Append(FadeText(_text.Get(), 0, 0.1f))
      .Append(FadeSprite(_picture.Get(), 0, 0.2f))
      .AppendCallback([self] {
        if (InfoWindow* w = self.Get()) w->ShowSlide(w->_slideCounter);
      })
      .Append(FadeText(_text.Get(), 1, 0.1f))
      .Append(FadeSprite(_picture.Get(), 1, 0.2f))
      .OnComplete([self] {
        InfoWindow* w = self.Get();
        if (!w) return;
        Tarnwick::UI::HideBlocker(std::exchange(w->_blocker, {}));
        w->LogAnalyticsOnOpen();
      });
  _changing = seq;
}

void InfoWindow::LogAnalyticsOnOpen() {
  if (!Tutorial::IsCutscene) return;
  // The start of the viewing time that LogAnalyticsOnNext measures; for later slides it is taken
  // once the change has finished, so fades don't count.
  _openTime = engine::Time::realtimeSinceStartup();
  switch (_slideCounter) {
    case 0:
      Analytics::SetTutorialStep(12);
      AnalyticsEvents::TutorialSlide1Opened();
      break;
    case 1:
      Analytics::SetTutorialStep(14);
      AnalyticsEvents::TutorialSlide2Opened();
      break;
    case 2:
      Analytics::SetTutorialStep(16);
      AnalyticsEvents::TutorialSlide3Opened();
      break;
    default:
      break;
  }
}

void InfoWindow::LogAnalyticsOnNext() {
  if (!Tutorial::IsCutscene) return;
  const int n = _slideCounter;
  // Fills the odd steps between the opening ones: slides 0, 1 and 2 open as 12, 14 and 16 and are
  // left as 13, 15 and 17. A fourth slide would send 19 here and no event.
  Analytics::SetTutorialStep(2 * n + 13);
  if (n < 0 || n > 2) return;
  // Each of the first three slides reports its step a second time with its event.
  Analytics::SetTutorialStep(2 * n + 13);
  const double shown = static_cast<double>(engine::Time::realtimeSinceStartup()) - _openTime;
  if (n == 0) AnalyticsEvents::TutorialSlide1NextPressed(shown);
  if (n == 1) AnalyticsEvents::TutorialSlide2NextPressed(shown);
  if (n == 2) AnalyticsEvents::TutorialSlide3NextPressed(shown);
}

void InfoWindow::OnDestroy() {
  _animation.Kill();
  _changing.Kill();
  // A change cut short by the destruction would otherwise leave its blocker over the screen.
  Tarnwick::UI::HideBlocker(std::exchange(_blocker, {}));
  Popup::OnDestroy();
}
