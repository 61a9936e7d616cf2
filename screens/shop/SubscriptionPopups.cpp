/*
 * Runs the two subscription pages: the fullscreen one and the comics-like chain page that also
 * serves the tutorial. Both refresh their texts and start button when the subscription switches on
 * or off, and both listen for the purchase only between opening and closing, going back once it is
 * granted. The chain page replaces the standard open and close animations with its own sequence,
 * and must report the end of each through CompleteAnimationOpen or CompleteAnimationClose. During
 * the tutorial cutscene it also reports steps and times.
 */
#include "screens/shop/SubscriptionPopups.h"

#include <utility>

#include "core/DelayedCall.h"
#include "core/PrefsSerializer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/Tutorial.h"
#include "meta/shop/PurchaseManager.h"
#include "meta/shop/Subscription.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/views/View.h"

using Tarnwick::UI::ViewParamPtr;

namespace {

// Switches the whole game object, not just the button component; a null button is ignored.
void SetShown(Tarnwick::UI::Button* b, bool shown) {
  if (b) b->gameObject()->SetActive(shown);
}

}  // namespace

// --- SubscriptionPopup ---------------------------------------------------------------

void SubscriptionPopup::OnCreate() {
  engine::Handle<SubscriptionPopup> self(this);
  if (auto* b = _startButton.Get())
    b->Click.Add([self] {
      if (SubscriptionPopup* p = self.Get()) p->OnStart();
    });
  // One refresh serves both events, since Refresh reads the current subscription state instead of
  // being told it.
  auto refresh = [self] {
    if (SubscriptionPopup* p = self.Get()) p->Refresh();
  };
  _activated = Subscription::Activated.Add(refresh);
  _deactivated = Subscription::Deactivated.Add(refresh);
  FullscreenPopup::OnCreate();
}

void SubscriptionPopup::Refresh() {
  // A subscriber sees no start button, but the info and price texts are still filled in.
  SetShown(_startButton.Get(), !Subscription::Enabled);
  const std::string price = PurchaseManager::GetPackPrice(Pack::Subscription);
  if (auto* t = _infoText.Get()) t->SetValue(Texts::Subscription::Info(price));
  if (auto* t = _priceText.Get()) t->SetValue(Texts::Subscription::Price("3", price));
}

void SubscriptionPopup::OnOpenStart(const ViewParamPtr&) {
  Refresh();
  // A reopened page starts from the top, wherever it was scrolled before.
  if (TextScroll* scroll = _scroll.Get()) scroll->SetContainerRelativePosition(0);
  // The grant handler lives from the opening to the closing.
  PurchaseManager::PurchaseComplete.Remove(_grant);
  engine::Handle<SubscriptionPopup> self(this);
  _grant = PurchaseManager::PurchaseComplete.Add([self](Pack pack) {
    SubscriptionPopup* p = self.Get();
    // Only the subscription's own grant closes the page, and only while it is open; other packs
    // pass through this event too.
    if (pack == Pack::Subscription && p && p->State == ViewState::Open) p->BackPressed();
  });
}

void SubscriptionPopup::OnStart() {
  // A tap while the page closes (after a first take) takes nothing more.
  if (State != ViewState::Open) return;
  PurchaseManager::BuyPack(Pack::Subscription);
}

void SubscriptionPopup::OnCloseComplete() {
  PurchaseManager::PurchaseComplete.Remove(_grant);
}

void SubscriptionPopup::OnDestroy() {
  // The two state events were subscribed in OnCreate and so last until here. The purchase handler
  // is removed as well, because the page can be destroyed without having finished closing.
  Subscription::Activated.Remove(_activated);
  Subscription::Deactivated.Remove(_deactivated);
  PurchaseManager::PurchaseComplete.Remove(_grant);
  FullscreenPopup::OnDestroy();
}

// --- ChainSubscriptionPopup ----------------------------------------------------------

void ChainSubscriptionPopup::OnCreate() {
  engine::Handle<ChainSubscriptionPopup> self(this);
  if (auto* b = _startButton.Get())
    b->Click.Add([self] {
      if (ChainSubscriptionPopup* p = self.Get()) p->OnStart();
    });
  auto refresh = [self] {
    if (ChainSubscriptionPopup* p = self.Get()) p->Refresh();
  };
  _activated = Subscription::Activated.Add(refresh);
  _deactivated = Subscription::Deactivated.Add(refresh);
}

void ChainSubscriptionPopup::Refresh() {
  SetShown(_startButton.Get(), !Subscription::Enabled);
  if (auto* t = _priceText.Get())
    t->SetValue(Texts::Subscription::Price("3", PurchaseManager::GetPackPrice(Pack::Subscription)));
}

void ChainSubscriptionPopup::OnOpenStart(const ViewParamPtr&) {
  Refresh();
  if (TextScroll* scroll = _scroll.Get()) scroll->SetContainerRelativePosition(0);
  if (auto* left = _leftAnchor.Get()) {
    // Puts the left part at its starting offset before the page shows; OnOpenComplete later slides
    // it from -300 to 0.
    left->SetOffsetX(-300);
    left->ForceUpdateTransform();
  }
  // Removing the old handler first keeps a repeated opening from leaving two in place, of which
  // only the latest could still be removed.
  PurchaseManager::PurchaseComplete.Remove(_grant);
  engine::Handle<ChainSubscriptionPopup> self(this);
  _grant = PurchaseManager::PurchaseComplete.Add([self](Pack pack) {
    ChainSubscriptionPopup* p = self.Get();
    if (pack == Pack::Subscription && p && p->State == ViewState::Open) p->BackPressed();
  });
}

void ChainSubscriptionPopup::OnOpenComplete() {
  engine::Handle<ChainSubscriptionPopup> self(this);
  // The left part waits one second after the opening, then slides in over 0.1 seconds. The page
  // may be gone by then, hence the handle.
  DelayedCall::Run(1.0f, [self] {
    ChainSubscriptionPopup* p = self.Get();
    if (!p) return;
    if (auto* left = p->_leftAnchor.Get()) {
      // The tween runs on after this callback returns, so it holds its own handle to the anchor
      // and does nothing once the anchor is gone.
      engine::Handle<Tarnwick::UI::CameraAnchor> anchor(left);
      engine::Tweens::To([anchor] { return anchor.Get() ? anchor.Get()->OffsetX() : 0.0f; },
                         [anchor](float x) {
                           if (auto* a = anchor.Get()) a->SetOffsetX(x);
                         },
                         0.0f, 0.1f);
    }
  });
  // Saved on every completed opening, in the tutorial or outside it.
  PrefsSerializer::Save(ComicsShownKey, true);
  if (Tutorial::IsCutscene) {
    // Real time is the base for the durations reported on subscribing and closing: opened at 12.0
    // and pressed at 15.5 reports 3.5 seconds.
    _openTime = engine::Time::realtimeSinceStartup();
    Analytics::SetTutorialStep(18);
    AnalyticsEvents::TutorialSubscriptionOpened();
  }
}

void ChainSubscriptionPopup::OnStart() {
  if (State != ViewState::Open) return;
  PurchaseManager::BuyPack(Pack::Subscription);
  if (Tutorial::IsCutscene)
    AnalyticsEvents::TutorialSubscriptionSubscribePressed(engine::Time::realtimeSinceStartup() - _openTime);
}

void ChainSubscriptionPopup::OnCloseStart() {
  // Outside the cutscene a close must not move the tutorial step or report a time measured from
  // _openTime, which is set only there.
  if (!Tutorial::IsCutscene) return;
  Analytics::SetTutorialStep(19);
  AnalyticsEvents::TutorialSubscriptionClosePressed(engine::Time::realtimeSinceStartup() - _openTime);
}

void ChainSubscriptionPopup::OnCloseComplete() {
  PurchaseManager::PurchaseComplete.Remove(_grant);
}

namespace {

// Time for each line, not for the whole page: a header and four texts take 0.5 seconds to appear.
constexpr float kLineFade = 0.1f;
constexpr float kSlide = 0.2f;

// Takes its own copy of the handle, since the tween outlives the call. If the text is destroyed
// midway, the getter falls back to white and the setter does nothing.
engine::Tween FadeText(const engine::Handle<Tarnwick::UI::Text>& text, float alpha, float d) {
  engine::Handle<Tarnwick::UI::Text> t = text;
  return engine::Tweens::ToAlpha([t] { return t.Get() ? t.Get()->Color() : engine::Color::white(); },
                                 [t](engine::Color c) {
                                   if (auto* x = t.Get()) x->SetColor(c);
                                 },
                                 alpha, d);
}

// Changes only the alpha and keeps the text's colour.
void SetTextAlpha(Tarnwick::UI::Text* t, float a) {
  if (!t) return;
  engine::Color c = t->Color();
  c.a = a;
  t->SetColor(c);
}

}  // namespace

void ChainSubscriptionPopup::FinishAnimation() {
  // The field is emptied before the running sequence is completed, so whatever that sets off finds
  // no animation there and can't complete it twice.
  engine::Sequence running = std::exchange(_animation, engine::Sequence());
  if (running.IsActive()) running.Complete();
}

void ChainSubscriptionPopup::PlayAnimationOpen(View*) {
  // An opening can interrupt a close that is still running, so that one is brought to its end
  // first.
  FinishAnimation();
  engine::Vector3 p = transform()->position();
  // Centres the page in x and y but keeps its depth.
  transform()->SetPosition({0, 0, p.z});
  // Every line is made invisible up front; otherwise later lines would stand in full view while
  // waiting for their turn to fade in.
  SetTextAlpha(_headerText.Get(), 0);
  for (auto& t : _texts) SetTextAlpha(t.Get(), 0);
  _animation = engine::Tweens::Sequence();
  // Appended fades run one after another: the header first, then the texts in list order. Empty
  // handles are skipped and so add no pause.
  if (_headerText.Get()) _animation.Append(FadeText(_headerText, 1, kLineFade));
  for (auto& t : _texts)
    if (t.Get()) _animation.Append(FadeText(t, 1, kLineFade));
  engine::Handle<ChainSubscriptionPopup> self(this);
  _animation.OnComplete([self] {
    if (ChainSubscriptionPopup* c = self.Get()) c->CompleteAnimationOpen();
  });
}

void ChainSubscriptionPopup::PlayAnimationClose(View*) {
  FinishAnimation();
  _animation = engine::Tweens::Sequence();
  if (auto* left = _leftAnchor.Get()) {
    engine::Handle<Tarnwick::UI::CameraAnchor> anchor(left);
    _animation.Append(engine::Tweens::To([anchor] { return anchor.Get() ? anchor.Get()->OffsetX() : 0.0f; },
                                         [anchor](float x) {
                                           if (auto* a = anchor.Get()) a->SetOffsetX(x);
                                         },
                                         -300.0f, kSlide));
  }
  // The texts leave in reverse order, after the left part has slid out. With four texts the close
  // takes 0.2 + 0.4 = 0.6 seconds.
  for (auto it = _texts.rbegin(); it != _texts.rend(); ++it)
    if (it->Get()) _animation.Append(FadeText(*it, 0, kLineFade));
  engine::Handle<ChainSubscriptionPopup> self(this);
  _animation.OnComplete([self] {
    ChainSubscriptionPopup* c = self.Get();
    if (!c) return;
    // The view is parked before the close is reported, so code that runs on that report finds it
    // already moved away.
    Tarnwick::UI::ParkView(c->transform());
    c->CompleteAnimationClose();
  });
}

void ChainSubscriptionPopup::OnDestroy() {
  // The sequence is stopped before the page and its subscriptions are taken down.
  _animation.Kill();
  Subscription::Activated.Remove(_activated);
  Subscription::Deactivated.Remove(_deactivated);
  PurchaseManager::PurchaseComplete.Remove(_grant);
  Popup::OnDestroy();
}

void RegisterSubscriptionPopups() {
  using Tarnwick::UI::Popup;
  engine::ComponentRegistry::Register<SubscriptionPopup>(
      "SubscriptionPopup", [](engine::FieldTable<SubscriptionPopup>& t) {
        // The fullscreen page gets its inherited fields from the shared helper; the chain page, a
        // plain popup, binds its container and close button by hand below.
        Tarnwick::UI::FullscreenPopup::AddFields(t);
        t.Field("_infoText", &SubscriptionPopup::_infoText)
            .Field("_priceText", &SubscriptionPopup::_priceText)
            .Field("_startButton", &SubscriptionPopup::_startButton)
            .Field("_scroll", &SubscriptionPopup::_scroll);
      });
  engine::ComponentRegistry::Register<ChainSubscriptionPopup>(
      "ChainSubscriptionPopup", [](engine::FieldTable<ChainSubscriptionPopup>& t) {
        t.Field("_container",
                static_cast<engine::Handle<engine::Transform> ChainSubscriptionPopup::*>(&Popup::_container))
            .Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> ChainSubscriptionPopup::*>(
                                      &Tarnwick::UI::BasePopup::CloseButton))
            .Field("_priceText", &ChainSubscriptionPopup::_priceText)
            .Field("_startButton", &ChainSubscriptionPopup::_startButton)
            .Field("_headerText", &ChainSubscriptionPopup::_headerText)
            .Field("_texts", &ChainSubscriptionPopup::_texts)
            .Field("_leftAnchor", &ChainSubscriptionPopup::_leftAnchor)
            .Field("_scroll", &ChainSubscriptionPopup::_scroll);
      });
}
