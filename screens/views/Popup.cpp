/*
 * Gives popups their default animation: the container's scale goes from 0 to 1 on opening and back
 * to 0 on closing, while the popup itself jumps to the origin or to its parking place. One tween
 * is kept in _animation, and a new animation completes it before starting its own. Whichever way
 * an animation ends, short of the popup's destruction, completion is reported once. The load hook
 * fills the table that links each popup type to its template.
 */
#include "screens/views/Popup.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "screens/customization/ChangeCharactersPopup.h"
#include "screens/customization/UpgradePopup.h"
#include "screens/daily/DailyBonusPopup.h"
#include "screens/daily/DailyQuestsPopup.h"
#include "screens/debug/DebugPopup.h"
#include "screens/endgame/EndGamePopup.h"
#include "screens/hardmode/GamePlusLevelFinish.h"
#include "screens/hardmode/HardModeGameOverPopup.h"
#include "screens/info/InfoWindow.h"
#include "screens/info/IntroComic.h"
#include "screens/language/LanguagePopup.h"
#include "screens/leaderboard/LeaderboardPopup.h"
#include "screens/main/UnlockLevelPopup.h"
#include "screens/rewards/ChestPopup.h"
#include "screens/rewards/OfflineRewardPopup.h"
#include "screens/run/GameOverPopup.h"
#include "screens/run/PausePopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/shop/CinemaPopup.h"
#include "screens/shop/InstagramPopup.h"
#include "screens/shop/OfferPopups.h"
#include "screens/shop/ShopPopup.h"
#include "screens/shop/SubscriptionPopups.h"
#include "services/analytics/AnalyticsEvents.h"

namespace Tarnwick::UI {

namespace {
void PlaceAtOrigin(engine::Transform* t) {
  // Depth is left as it is, so the popup stays in front of or behind the same things.
  engine::Vector3 p = t->position();
  t->SetPosition({0, 0, p.z});
}
}  // namespace

void RegisterPopup() {
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad, [] { Popup::Initialization(); });
}

// Assigns the whole table, so a second run leaves the same entries and no duplicates. A leading ::
// picks the class in the global namespace, even where Tarnwick::UI has one of the same name.
void Popup::Initialization() {
  // Each path is the kind's folder and the exact type name.
  BasePopup::TypePath = {
      {Type::Of<::ChainSubscriptionPopup>(), "UI/Popup/ChainSubscriptionPopup"},
      {Type::Of<::ChangeCharactersPopup>(), "UI/Popup/ChangeCharactersPopup"},
      {Type::Of<::ChestPopup>(), "UI/Popup/ChestPopup"},
      {Type::Of<::CinemaPopup>(), "UI/Popup/CinemaPopup"},
      {Type::Of<::DailyBonusPopup>(), "UI/Popup/DailyBonusPopup"},
      {Type::Of<::DailyQuestsPopup>(), "UI/Popup/DailyQuestsPopup"},
      {Type::Of<::DebugPopup>(), "UI/Popup/DebugPopup"},
      {Type::Of<::EndGamePopup>(), "UI/Popup/EndGamePopup"},
      {Type::Of<::FirstInfoPopup>(), "UI/Popup/FirstInfoPopup"},
      {Type::Of<::GameOverPopup>(), "UI/Popup/GameOverPopup"},
      {Type::Of<::GamePlusLevelFinish>(), "UI/Popup/GamePlusLevelFinish"},
      {Type::Of<::HardModeGameOverPopup>(), "UI/Popup/HardModeGameOverPopup"},
      {Type::Of<::InfoWindow>(), "UI/Popup/InfoWindow"},
      {Type::Of<::InstagramPopup>(), "UI/Popup/InstagramPopup"},
      {Type::Of<::LanguagePopup>(), "UI/Popup/LanguagePopup"},
      {Type::Of<Leaderboard::LeaderboardPopup>(), "UI/Popup/LeaderboardPopup"},
      {Type::Of<::OfflineRewardPopup>(), "UI/Popup/OfflineRewardPopup"},
      {Type::Of<::PackOfferPopup>(), "UI/Popup/PackOfferPopup"},
      {Type::Of<::PausePopup>(), "UI/Popup/PausePopup"},
      {Type::Of<::SecondInfoPopup>(), "UI/Popup/SecondInfoPopup"},
      {Type::Of<::SettingsPopup>(), "UI/Popup/SettingsPopup"},
      {Type::Of<::ShopPopup>(), "UI/Popup/ShopPopup"},
      {Type::Of<::SpecialOfferPopup>(), "UI/Popup/SpecialOfferPopup"},
      {Type::Of<::SubscriptionPopup>(), "UI/Popup/SubscriptionPopup"},
      {Type::Of<::ThirdInfoPopup>(), "UI/Popup/ThirdInfoPopup"},
      {Type::Of<UnlockLevelPopup>(), "UI/Popup/UnlockLevelPopup"},
      {Type::Of<::UpgradePopup>(), "UI/Popup/UpgradePopup"},
  };
}

void Popup::FinishRunningAnimation() {
  // Taken out of the field first, because Complete runs the callback, and the callback may lead
  // straight into another animation. That one then finds the field empty and does not complete the
  // same tween again.
  engine::Tween running = std::exchange(_animation, engine::Tween());
  if (running.IsActive()) running.Complete();
}

void Popup::PlayAnimationOpen(View*) {
  FinishRunningAnimation();
  PlaceAtOrigin(transform());
  engine::Transform* container = Container();
  if (!container) {
    engine::Log::Warning(engine::Str("[Popup] ", gameObject()->name(), " has no content container"));
    // Still reported, so whoever waits for the opening is not left waiting; the popup simply
    // appears at full size.
    CompleteAnimationOpen();
    return;
  }
  // Without this the content would show at full size first, and the tween from 1 to 1 would have
  // nothing to grow.
  container->SetLocalScale({0, 0, 0});
  engine::Handle<Popup> self(this);
  // OutBack carries the scale a little past 1 before it settles there, all within 0.3 s.
  _animation = engine::TransformTweens::DOScale(container, 1.0f, kAnimationDuration)
                   .SetEase(engine::Ease::OutBack)
                   .OnComplete([self] {
                     if (Popup* p = self.Get()) p->CompleteAnimationOpen();
                   });
}

void Popup::PlayAnimationClose(View*) {
  FinishRunningAnimation();
  engine::Transform* container = Container();
  if (!container) {
    // With nothing to shrink, the popup leaves the screen at once and completion follows in the
    // same call.
    ParkView(transform());
    CompleteAnimationClose();
    return;
  }
  engine::Handle<Popup> self(this);
  // InBack swells the content slightly before it shrinks to 0, the mirror of the opening.
  _animation = engine::TransformTweens::DOScale(container, 0.0f, kAnimationDuration)
                   .SetEase(engine::Ease::InBack)
                   .OnComplete([self] {
                     Popup* p = self.Get();
                     if (!p) return;
                     ParkView(p->transform());
                     // Back to full scale only once the popup is parked, so the content does not
                     // flash up again. The container is looked up anew, as it may have gone during
                     // the tween.
                     if (engine::Transform* c = p->Container()) c->SetLocalScale({1, 1, 1});
                     p->CompleteAnimationClose();
                   });
}

void Popup::BackPressed() {
  // The base class handles the key first; the type name sent afterwards arrives as the event's
  // window parameter.
  BasePopup::BackPressed();
  // Sent whether or not the stack let the popup close.
  AnalyticsEvents::BackPressed(Type::Of(*this).Name());
}

void Popup::OnDestroy() {
  // Stops the tween before the base class tears down, so no completion comes from a popup on its
  // way out.
  _animation.Kill();
  BasePopup::OnDestroy();
}

}  // namespace Tarnwick::UI
