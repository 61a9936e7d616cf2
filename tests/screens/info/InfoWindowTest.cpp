// The slide window from its shipped template: paging with the cross-fade, the close and its
// action, the cutscene's reports, and the intro comic's chain of pages.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../views/ScreensFixture.h"
#include "core/PrefsSerializer.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "gameplay/run/Tutorial.h"
#include "screens/info/InfoWindow.h"
#include "screens/info/IntroComic.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BasePopup.h"
#include "ui/views/PageManager.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::Type;

namespace {

// Takes the tutorial steps as the primary service, and every event with its "time".
class PrimaryRecorder : public IPrimaryAnalytics {
 public:
  std::vector<std::string> seen;  // "step 12" or the event's name
  // Filled only by slide events whose "time" is a double, so its size also checks the value's
  // type.
  std::vector<double> times;
  void ReportTutorialStep(int step) override { seen.push_back("step " + std::to_string(step)); }
  void SendCustomEvent(const std::string& name, const AnalyticsParams* param) override {
    // A prefix test: rfind from position 0 can match only at the start. Other events, such as
    // back_pressed, are dropped so that the tests can compare the whole list exactly.
    if (name.rfind("tutorial_slide", 0) != 0) return;
    seen.push_back(name);
    if (param)
      if (const AnalyticsValue* v = param->Find("time"))
        if (auto* d = std::get_if<double>(v)) times.push_back(*d);
  }
};

// Loads the four info popups through the popup manager and drives the slide window by its button
// and the back key. A fresh recorder is registered for each test, so the reports of one test do
// not show in the next.
class InfoWindowTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    primary = std::make_shared<PrimaryRecorder>();
    Analytics::RegisterPrimaryProvider(primary);
    // The popup table is static, so it is swapped for these four entries before LoadAll and the
    // old one is kept for TearDown to put back.
    savedPopups =
        std::exchange(BasePopup::TypePath, {{Type::Of<InfoWindow>(), "UI/Popup/InfoWindow"},
                                            {Type::Of<FirstInfoPopup>(), "UI/Popup/FirstInfoPopup"},
                                            {Type::Of<SecondInfoPopup>(), "UI/Popup/SecondInfoPopup"},
                                            {Type::Of<ThirdInfoPopup>(), "UI/Popup/ThirdInfoPopup"}});
    RunToEnd(Tarnwick::UI::PopupManager::LoadAll(), 200);
    window = BasePopup::Get<InfoWindow>();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // A static flag: left true, it would make the windows of later tests report tutorial steps.
    Tutorial::IsCutscene = false;
    // The stack is the process's: what a test leaves open must not wait in the next one.
    BasePopup::CloseAll(nullptr);
    Seconds(1.5f);
    BasePopup::TypePath = savedPopups;
    ScreensTest::TearDown();
  }

  // Slide i gets picture i % 3 + 1, so slides 0, 1, 2 show 1, 2, 3 and slide 3 shows 1 again. The
  // text function copies i, since it is called after the loop has ended.
  static std::vector<SlideData> Slides(int n) {
    std::vector<SlideData> slides;
    for (int i = 0; i < n; ++i)
      slides.emplace_back("GamePlus/Comics/" + std::to_string(i % 3 + 1),
                          [i] { return "slide " + std::to_string(i); });
    return slides;
  }
  void Open(std::vector<SlideData> slides, std::function<void()> closeAction = nullptr) {
    auto param = Tarnwick::UI::MakeViewParam(InfoWindow::DataKey, std::move(slides));
    // The key is left out when there is no action, so such an opening can show whether an earlier
    // action was kept.
    if (closeAction) param->Add(InfoWindow::CloseActionKey, std::move(closeAction));
    Tarnwick::UI::PopupManager::Open<InfoWindow>(param, false);
    Seconds(0.6f);
  }
  void Next() {
    window->_nextButton->OnClick(Tarnwick::UI::InputTouch());
    // Waits out the cross-fade, or the closing after the last slide; a press made during the fade
    // would be ignored.
    Seconds(0.7f);
  }
  void PressBack() {
    // The key is down for one frame and up for the next, so a later PressBack is a new press and
    // not a held key.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    app.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    app.Step();
  }
  std::string Shown() const { return window->_text->Value(); }
  std::string Picture() const { return window->_picture->spriteName(); }

  std::shared_ptr<PrimaryRecorder> primary;
  std::vector<std::pair<Type, std::string>> savedPopups;
  InfoWindow* window = nullptr;
};

TEST_F(InfoWindowTest, TwoNextsTurnTheSlidesAndTheThirdClosesTheWindowThenRunsItsAction) {
  int closed = 0;
  // Starts as true so that the check below fails if the action never runs, as well as when it runs
  // too early.
  bool openWhenRun = true;
  Open(Slides(3), [&] {
    ++closed;
    openWhenRun = BasePopup::IsOpen<InfoWindow>() || !BasePopup::Stack().empty();
  });
  ASSERT_TRUE(BasePopup::IsOpen<InfoWindow>());
  EXPECT_EQ(Shown(), "slide 0");
  EXPECT_EQ(Picture(), "GamePlus/Comics/1");

  Next();
  EXPECT_EQ(Shown(), "slide 1");
  EXPECT_EQ(Picture(), "GamePlus/Comics/2");
  EXPECT_FLOAT_EQ(window->_picture->color().a, 1.0f);
  Next();
  EXPECT_EQ(Shown(), "slide 2");
  EXPECT_TRUE(BasePopup::IsOpen<InfoWindow>());
  EXPECT_EQ(closed, 0);

  Next();
  EXPECT_FALSE(BasePopup::IsOpen<InfoWindow>());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(openWhenRun) << "the action ran before the window had closed";
  // Three presses but one event: turning a page does not send back_pressed, only the press that
  // closes the window does.
  EXPECT_EQ(analytics->Count("back_pressed", "InfoWindow"), 1);

  // The action is used up: an opening without one closes without it.
  Open(Slides(1));
  Next();
  EXPECT_EQ(closed, 1);
}

TEST_F(InfoWindowTest, OneSlideClosesAtTheFirstNextAndEachOpeningStartsAtTheFirstSlide) {
  Open(Slides(1));
  Next();
  EXPECT_FALSE(BasePopup::IsOpen<InfoWindow>());

  Open(Slides(3));
  Next();
  PressBack();  // the back key is the next button too
  Seconds(0.7f);
  // The button took the counter from 0 to 1 and the back key from 1 to 2, so both go the same way.
  EXPECT_EQ(window->SlideCounter(), 2);
  window->_nextButton->OnClick(Tarnwick::UI::InputTouch());
  Seconds(1);
  // The counter stood at 2 when the window closed. With two slides the valid indexes are 0 and 1,
  // so it must start again from 0 at each opening.
  Open(Slides(2));
  EXPECT_EQ(window->SlideCounter(), 0);
  EXPECT_EQ(Shown(), "slide 0");
}

TEST_F(InfoWindowTest, APressDuringTheCrossFadeIsIgnoredSoNoSlideIsSkipped) {
  Open(Slides(3));
  window->_nextButton->OnClick(Tarnwick::UI::InputTouch());
  // Three frames put the test inside the fade; both ways of pressing are then tried, and the
  // counter must still move by one only.
  app.Step(3);
  EXPECT_TRUE(window->IsChangingSlide());
  PressBack();
  window->_nextButton->OnClick(Tarnwick::UI::InputTouch());
  Seconds(0.7f);
  EXPECT_EQ(window->SlideCounter(), 1);
  EXPECT_EQ(Shown(), "slide 1");
  EXPECT_TRUE(BasePopup::IsOpen<InfoWindow>());
}

TEST_F(InfoWindowTest, WithoutDataItWarnsAndKeepsWhatItShowed) {
  Open(Slides(2));
  Next();
  // With two slides the second press closes the window, leaving "slide 1" as the last text it
  // showed.
  Next();
  Tarnwick::UI::PopupManager::Open<InfoWindow>(Tarnwick::UI::MakeViewParam(), false);
  Seconds(0.6f);
  EXPECT_EQ(log.Count("[InfoWindow] Missing Data"), 1);
  EXPECT_EQ(Shown(), "slide 1");
}

TEST_F(InfoWindowTest, TheTextIsReadWhenItsSlideIsShownSoALanguageChangeReachesTheNextSlide) {
  std::vector<SlideData> slides;
  slides.emplace_back("GamePlus/Comics/1", [] { return Texts::Info::Message1(); });
  slides.emplace_back("GamePlus/Comics/2", [] { return Texts::Info::Message2(); });
  Open(std::move(slides));
  const std::string english = Shown();
  Settings::SetLanguage(engine::SystemLanguage::Russian);
  // A slide already on the screen keeps its words, because its text function ran when it was
  // shown.
  EXPECT_EQ(Shown(), english);
  Next();
  EXPECT_EQ(Shown(), Texts::Info::Message2());
  // The check above would also hold if the language had not changed, as both sides would be
  // English; this one rules that out.
  EXPECT_NE(Shown().substr(0, 4), "Only");
}

TEST_F(InfoWindowTest, InTheCutsceneEachSlideReportsItsOpeningAndItsNextStepTwice) {
  Tutorial::IsCutscene = true;
  Open(Slides(3));
  Next();
  Next();
  Next();
  // Slide i, counted from 0, opens with step 12 + 2i and its press sends step 13 + 2i twice: for i
  // = 2 that is 16, then 17 and 17. The event names count from 1, so the same slide is
  // tutorial_slide_3.
  EXPECT_EQ(
      primary->seen,
      (std::vector<std::string>{
          "step 12", "tutorial_slide_1_opened", "step 13", "step 13", "tutorial_slide_1_next_pressed",
          "step 14", "tutorial_slide_2_opened", "step 15", "step 15", "tutorial_slide_2_next_pressed",
          "step 16", "tutorial_slide_3_opened", "step 17", "step 17", "tutorial_slide_3_next_pressed"}));
  // Of the six slide events three carry a time.
  ASSERT_EQ(primary->times.size(), 3u);
  for (double t : primary->times) EXPECT_GE(t, 0);
}

TEST_F(InfoWindowTest, OutsideTheCutsceneNothingIsReported) {
  Open(Slides(3));
  Next();
  Next();
  Next();
  EXPECT_TRUE(primary->seen.empty());
}

// Nothing in the game opens the first page; opened by hand the three pages chain to level 1.
TEST_F(InfoWindowTest, TheIntroComicChainsItsThreePagesAndStartsLevelOne) {
  Tarnwick::UI::PopupManager::Open<FirstInfoPopup>();
  Seconds(0.6f);
  ASSERT_TRUE(BasePopup::IsOpen<FirstInfoPopup>());
  auto* first = BasePopup::Get<FirstInfoPopup>();
  ASSERT_FALSE(first->_texts.empty());
  EXPECT_FLOAT_EQ(first->_texts.back()->Color().a, 1.0f);
  first->_nextButton->OnClick(Tarnwick::UI::InputTouch());
  Seconds(1);
  ASSERT_TRUE(BasePopup::IsOpen<SecondInfoPopup>());
  // The first page is left by its button and the second by the back key, so both ways are covered
  // in one chain.
  PressBack();
  Seconds(1);
  ASSERT_TRUE(BasePopup::IsOpen<ThirdInfoPopup>());
  // Each page takes the place of the one before it; they do not pile up on the stack.
  EXPECT_EQ(BasePopup::Stack().size(), 1u);

  BasePopup::Get<ThirdInfoPopup>()->_nextButton->OnClick(Tarnwick::UI::InputTouch());
  Seconds(1);
  // The game page is not loaded here: its refusal shows that the last page asked for it.
  EXPECT_EQ(log.Count("Can't open page GamePage"), 1);
  EXPECT_TRUE(BasePopup::Stack().empty());
  // The default is false, so this passes only if the last page really saved the flag.
  EXPECT_TRUE(PrefsSerializer::Load<bool>(ThirdInfoPopup::ComicsShownKey, false));
  // These pages report without the cutscene flag, two steps a page and each step once, and send no
  // slide events.
  EXPECT_EQ(primary->seen,
            (std::vector<std::string>{"step 12", "step 13", "step 14", "step 15", "step 16", "step 17"}));
}

}  // namespace
