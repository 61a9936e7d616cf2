// The main page's free chest button: its countdown label, the claimable label with its
// badge, and a tap that claims through the controller and opens the chest once.
#include "ChestFixture.h"
#include "core/GlobalTimer.h"
#include "core/PrefsSerializer.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/FreeChestController.h"
#include "screens/rewards/FreeChestView.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BasePopup.h"

using chest_test::ChestTest;

namespace {

// Hours appear only strictly above 3600 seconds: 5400 gives 01:30:00. Fractions are cut, not
// rounded, so 59.6 gives 00:59, and hours start again after a day, so 90000 seconds, or 25 hours,
// give 01:00:00.
TEST(FreeChestLabel, ShowsHoursOnlyAboveAnHour) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case c : {Case{5400, "01:30:00"}, Case{3601, "01:00:01"},
                       Case{3600, "00:00"} /* the hour is not in the short form */, Case{3599, "59:59"},
                       Case{59.6f, "00:59"}, Case{0, "00:00"}, Case{90000, "01:00:00"}})
    EXPECT_EQ(FreeChestView::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(ChestTest, TheButtonClaimsOnceThenCountsDownWithTheBadgeHidden) {
  Load(chest_test::CountedCoins(15));
  std::vector<std::string> badges;
  // Both hooks must be set before the view is switched on, because the first badge is expected
  // right then.
  MetaHooks::Get().ShowIndicator = [&badges](const std::string& i) { badges.push_back("show " + i); };
  MetaHooks::Get().HideIndicator = [&badges](const std::string& i) { badges.push_back("hide " + i); };
  // An end time far in the past, saved before Initialize, makes the chest claimable from the
  // start.
  PrefsSerializer::Save(FreeChestController::KeyTimerEndTime, Tarnwick::DateTime::MinValue());
  FreeChestController::Initialize();

  auto* go = engine::GameObject::Create("Chest");
  auto* button = go->AddComponent<Tarnwick::UI::Button>();
  auto* label = engine::GameObject::Create("Label")->AddComponent<Tarnwick::UI::Text>();
  label->transform()->SetParent(go->transform(), false);
  // The object is off while the view is added, so that its label is assigned before the view first
  // becomes active.
  go->SetActive(false);
  auto* view = go->AddComponent<FreeChestView>();
  view->_timerText = label;
  go->SetActive(true);
  EXPECT_EQ(label->Value(), Texts::Buttons::FreeChest());
  EXPECT_EQ(badges, std::vector<std::string>{"show FreeChest"});

  button->Click.Raise();
  button->Click.Raise();  // the wait has begun: nothing more
  Seconds(0.2f);
  EXPECT_TRUE(Tarnwick::UI::BasePopup::IsOpen<ChestPopup>() || Tarnwick::UI::BasePopup::Stack().size() == 1u);
  EXPECT_EQ(analytics->Count("chest_opened", ""), 1);
  EXPECT_EQ(badges.back(), "hide FreeChest");
  // Raised by hand, so the label is refreshed without waiting for the timer.
  GlobalTimer::Tick.Raise();
  EXPECT_EQ(label->Value().size(), 5u) << label->Value();  // "04:59"
  // Only the minutes are compared, since the seconds depend on the time that has passed.
  EXPECT_EQ(label->Value().substr(0, 2), "04");
  FreeChestController::Shutdown();
  // The hooks hold a reference to the local list of badges and must be gone before it is.
  MetaHooks::Get().ShowIndicator = nullptr;
  MetaHooks::Get().HideIndicator = nullptr;
}

}  // namespace
