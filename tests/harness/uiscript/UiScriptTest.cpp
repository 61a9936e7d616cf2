// The UI driver against a small scene of real views: a page of the test's own whose button
// opens the game's language popup, seen by one UI camera, with the game's pool and tweens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <tuple>

#include "core/Settings.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCamera.h"
#include "engine/tween/Tweens.h"
#include "harness/LayerWiring.h"
#include "harness/UiScript.h"
#include "screens/language/LanguagePopup.h"
#include "screens/views/Page.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"
#include "ui/core/Button.h"
#include "ui/core/Recycler.h"
#include "ui/core/UICamera.h"
#include "ui/views/BasePage.h"
#include "ui/views/LayerManager.h"

using Tarnwick::UI::BasePage;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::LayerManager;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

// A page with one button that opens the language popup, and one placed off the screen. The
// main page, so each test's copy replaces the last one's without a stack left over.
class ScriptTestPage final : public Tarnwick::UI::Page, public Tarnwick::UI::IMainPage {
 public:
  const char* TypeName() const override { return "ScriptTestPage"; }
  // Filled from the page's template through the field registered under the same name in SetUp.
  engine::Handle<Tarnwick::UI::Button> _settings;
  int clicks = 0;

 protected:
  // Counts a click before opening the popup, so the tests can tell a tap that reached this button
  // from one that something else took.
  void OnCreate() override {
    if (Tarnwick::UI::Button* b = _settings.Get())
      b->Click.Add([this] {
        ++clicks;
        Tarnwick::UI::PopupManager::Open<LanguagePopup>();
      });
  }
};

namespace {

// The game's assets with the test's page added: every entry linked, UI/Page merged.
std::string MergedAssets(const fs::path& root) {
  // Builds a folder of links under root and returns its path. UI and UI/Page are made as real
  // folders, because a link to either would lead into the game's own assets and the test's page
  // would be written there.
  const fs::path assets = RR_ASSETS_DIR, pages = fs::path(RR_TEST_DATA_DIR) / "UI/Page";
  fs::create_directories(root / "UI/Page");
  for (const auto& e : fs::directory_iterator(assets))
    if (e.path().filename() != "UI") fs::create_symlink(e.path(), root / e.path().filename());
  for (const auto& e : fs::directory_iterator(assets / "UI"))
    if (e.path().filename() != "Page") fs::create_symlink(e.path(), root / "UI" / e.path().filename());
  // Both sources land in one folder, and create_symlink throws when the name is taken, so a test
  // page may not share a file name with a game page.
  for (const fs::path& dir : {assets / "UI/Page", pages})
    if (fs::is_directory(dir))
      for (const auto& e : fs::directory_iterator(dir))
        fs::create_symlink(e.path(), root / "UI/Page" / e.path().filename());
  return root.string();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Whether a line reads "<seconds with three decimals> <what>".
bool HasTimedLine(const std::string& output, const std::string& what) {
  // Splits at the first space only, so the text after the clock may hold spaces itself. In "0.217
  // open page ScriptTestPage" the clock is "0.217": size 5 less the dot's index 1 is 4, the dot
  // and three decimals.
  for (const std::string& l : Lines(output)) {
    const size_t space = l.find(' ');
    if (space == std::string::npos || l.substr(space + 1) != what) continue;
    const std::string clock = l.substr(0, space);
    const size_t dot = clock.find('.');
    if (dot != std::string::npos && clock.size() - dot == 4 &&
        clock.find_first_not_of("0123456789.") == std::string::npos)
      return true;
  }
  return false;
}

class UiScriptTest : public ::testing::Test {
 protected:
  // Brings up the whole UI in an order that matters: component types and the asset folder first,
  // then the app, the layers, the pool and the camera, and last the views, which are loaded before
  // the page is opened.
  void SetUp() override {
    // Everything the pool's templates name is registered before the start-up builds the pool.
    engine::RenderSystem::Install();
    engine::Tweens::Install();
    engine::ComponentRegistry::Register<ScriptTestPage>(
        "ScriptTestPage",
        [](engine::FieldTable<ScriptTestPage>& t) { t.Field("_settings", &ScriptTestPage::_settings); });
    ::setenv("RR_ASSETS_DIR", MergedAssets(fs::path(assets.path()) / "assets").c_str(), 1);
    // The app is built only now, after RR_ASSETS_DIR points at the merged folder.
    app.emplace("Test");
    // A fixed device language keeps the result independent of the machine, and English differs
    // from the German that the tap test picks.
    engine::Platform::SetDeviceLanguageForTests(engine::SystemLanguage::English);
    ConnectLayers();
    Tarnwick::UI::Recycler::Instance();
    LayerManager::Instance();

    auto* camObj = engine::GameObject::Create("UICamera");
    camObj->transform()->SetPosition({0, 0, -30});
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    // One bit for each layer the views live on: a layer numbered 5 would add 1 << 5 = 32. A view
    // on a layer left out here would not be drawn by this camera.
    camera->cullingMask =
        (1 << LayerManager::Page()) | (1 << LayerManager::Popup()) | (1 << LayerManager::MessageBox());
    camObj->AddComponent<engine::SpriteCamera>();
    camObj->AddComponent<Tarnwick::UI::UICamera>();

    // Replaces the whole table, so the test's page is the only one listed when LoadAll runs.
    BasePage::TypePath = {{Tarnwick::UI::Type::Of<ScriptTestPage>(), "UI/Page/ScriptTestPage"}};
    RunToEnd(BasePage::LoadAll());
    RunToEnd(BasePopup::LoadAll());
    page = BasePage::GetPage<ScriptTestPage>();
    // Fatal checks, since the tests use page without testing it again; gtest skips the test body
    // when SetUp fails this way.
    ASSERT_NE(page, nullptr);
    ASSERT_NE(BasePopup::Get<LanguagePopup>(), nullptr);
    BasePage::Open<ScriptTestPage>();
  }

  void TearDown() override {
    // The popup stack outlives the application: leave it empty for the next test.
    BasePopup::CloseAll(nullptr);
    // Frames for the closing to play out while the app still exists.
    app->Step(60);
    // The captured log is printed only for a failed test, where it may explain the failure.
    if (HasFailure())
      for (const auto& e : log.entries()) std::cerr << "  log: " << e.message << "\n";
  }

  // Starts the routine and steps the app frame by frame until it ends. The limit of 60 frames
  // turns a routine that never finishes into a failure instead of a hang.
  void RunToEnd(engine::Routine routine, int maxFrames = 60) {
    auto handle = engine::Routines::Start(nullptr, std::move(routine));
    for (int i = 0; i < maxFrames && engine::Routines::IsRunning(handle); ++i) app->Step();
    ASSERT_FALSE(engine::Routines::IsRunning(handle));
  }

  // Declared before app, so it is destroyed after it: the folder with the links outlives the app
  // that reads from it.
  testing_support::TempDir assets;
  // Optional because the app must not start with the fixture; SetUp creates it once the
  // environment is ready.
  std::optional<testing_support::HeadlessApp> app;
  testing_support::LogCapture log;
  // Not owned: set by SetUp to the page that the view system loaded.
  ScriptTestPage* page = nullptr;
};

TEST_F(UiScriptTest, TapsOpenThePopupPickALanguageAndBackClosesIt) {
  // The expect line waits up to 2 seconds, which gives the opening time to finish before the
  // language is tapped. The last wait leaves frames for the popup to close, so that its close line
  // is in the output.
  const UiScript::Result r = UiScript::Run(
      "await ScriptTestPage\n"
      "tap ScriptTestPage/Content/Settings   # opens the language popup\n"
      "expect LanguagePopup 2\n"
      "tap LanguagePopup/Container/German\n"
      "wait 0.2\n"
      "back\n"
      "wait 1\n");
  EXPECT_EQ(r.code, UiScript::kPassed) << r.output;
  // One click shows that neither the tap on the language nor the way back reached the page's
  // button.
  EXPECT_EQ(page->clicks, 1);
  EXPECT_EQ(Settings::Language(), engine::SystemLanguage::German);
  EXPECT_TRUE(HasTimedLine(r.output, "open page ScriptTestPage")) << r.output;
  EXPECT_TRUE(HasTimedLine(r.output, "open popup LanguagePopup")) << r.output;
  EXPECT_TRUE(HasTimedLine(r.output, "close popup LanguagePopup")) << r.output;
  EXPECT_FALSE(UiScript::IsViewOpen("LanguagePopup"));
  EXPECT_TRUE(UiScript::IsViewOpen("ScriptTestPage"));
}

// The touch goes through the input layer: a second tap while the popup animates open lands
// on the stack's blocker, not on the page's button under it.
TEST_F(UiScriptTest, ATapDuringAPopupsOpeningHitsTheBlocker) {
  const UiScript::Result r = UiScript::Run(
      "await ScriptTestPage\n"
      "tap ScriptTestPage/Content/Settings\n"
      "tap ScriptTestPage/Content/Settings\n"
      "expect LanguagePopup 2\n");
  EXPECT_EQ(r.code, UiScript::kPassed) << r.output;
  // Both taps name the same button, yet only the first counts. The script still passes, because a
  // tap that lands on a blocker is not a failed command.
  EXPECT_EQ(page->clicks, 1);
}

TEST_F(UiScriptTest, AFailedCommandExitsOneNamingItsLineWithTheViewStacks) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"await ScriptTestPage\nexpect LanguagePopup 0.5\n",
       "FAILED line 2 (expect LanguagePopup 0.5): LanguagePopup is not open after 0.5"},
      // An await gives up after its limit rather than hang a test run.
      {"await NoSuchView\n", "FAILED line 1 (await NoSuchView): NoSuchView is not open after 60.0"},
      {"tap ScriptTestPage/Content/Missing\n",
       "FAILED line 1 (tap ScriptTestPage/Content/Missing): can't tap: no "
       "active object at ScriptTestPage/Content/Missing"},
      {"await ScriptTestPage\ntap ScriptTestPage/Content/FarAway\n",
       "ScriptTestPage/Content/FarAway is off the screen"},
      {"await ScriptTestPage\ntap ScriptTestPage/Content/Label\n",
       "ScriptTestPage/Content/Label is not a control"},
      // A closed popup is parked and inactive: its controls are not there to tap.
      {"await ScriptTestPage\ntap LanguagePopup/Container/German\n", "no active object at LanguagePopup"},
  };
  // The cases share one app and run in turn. None of them opens the popup, so the same view stacks
  // are expected after each.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const UiScript::Result r = UiScript::Run(c.script);
    EXPECT_EQ(r.code, UiScript::kFailed) << r.output;
    EXPECT_THAT(r.output, HasSubstr(c.message));
    // The text is matched with its line breaks, so it also fixes the order of the three stacks and
    // the "(none)" of an empty one.
    EXPECT_THAT(r.output,
                HasSubstr("  pages: ScriptTestPage(open)\n  popups: (none)\n  message boxes: (none)\n"));
  }
  // The stacks show an open popup too.
  const UiScript::Result r =
      UiScript::Run("tap ScriptTestPage/Content/Settings\nawait LanguagePopup\nexpect NoSuchView 0.1\n");
  // Kept after the loop because this run leaves the popup open, which would change the stacks the
  // cases above expect.
  EXPECT_EQ(r.code, UiScript::kFailed) << r.output;
  EXPECT_THAT(r.output, HasSubstr("  popups: LanguagePopup(open)\n"));
}

// Records the first finger each frame, as a scrolling list reads it.
class TouchLog final : public engine::Behaviour {
 public:
  // Frames without a finger add nothing, so the list holds just the touches of the gesture, in
  // frame order.
  std::vector<engine::Touch> touches;
  void Update() override {
    if (engine::Input::touchCount() > 0) touches.push_back(engine::Input::GetTouch(0));
  }
};

// A drag goes down on the control, moves in steps along the line to its end, and lifts
// there; a zero-second drag still moves before it lifts, so a swipe is never a plain tap.
TEST_F(UiScriptTest, ADragMovesTheFingerFromTheControlAlongTheLineThenLifts) {
  // The same checks run for a timed drag and for one of zero seconds. The text goes into the
  // script as it stands.
  for (const char* seconds : {"0.5", "0"}) {
    SCOPED_TRACE(seconds);
    // A new logger for each pass, so the first touch in its list is the start of that pass's
    // gesture.
    auto* logger = engine::GameObject::Create("TouchLog")->AddComponent<TouchLog>();
    engine::Vector2 from;
    std::string error;
    // Asked before the script runs, to have the start point that the positions below are measured
    // from.
    ASSERT_TRUE(UiScript::ControlScreenPosition("ScriptTestPage/Content/Settings", from, error)) << error;
    const UiScript::Result r =
        UiScript::Run(std::string("await ScriptTestPage\nswipe ScriptTestPage/Content/Settings -120 40 ") +
                      seconds + "\nwait 0.1\n");
    ASSERT_EQ(r.code, UiScript::kPassed) << r.output;
    const auto& t = logger->touches;
    // The shortest gesture allowed: one touch that begins, one that moves and one that ends.
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t.front().phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(t.front().position.x, from.x);
    EXPECT_FLOAT_EQ(t.front().position.y, from.y);
    EXPECT_EQ(t.back().phase, engine::TouchPhase::Ended);
    // The swipe's -120 40 is an offset in pixels from the start: from (300, 500) the finger would
    // lift at (180, 540).
    EXPECT_NEAR(t.back().position.x, from.x - 120, 0.01);
    EXPECT_NEAR(t.back().position.y, from.y + 40, 0.01);
    float lastX = from.x;
    // Looks at the touches between the first and the last. The drag goes left, so x may stay or
    // fall but not rise.
    for (size_t i = 1; i + 1 < t.size(); ++i) {
      EXPECT_EQ(t[i].phase, engine::TouchPhase::Moved) << i;
      EXPECT_LE(t[i].position.x, lastX) << i;  // never back the other way
      lastX = t[i].position.x;
    }
    // Half a second at 60 frames a second is many steps, not one jump.
    if (std::string(seconds) != "0") {
      // 0.5 s at 60 frames a second is about 30 steps; 20 leaves room for a few less.
      EXPECT_GE(t.size(), 20u);
    }
    // The page's button saw no click: the finger left it.
    EXPECT_EQ(page->clicks, 0);
    // Without this the old logger would go on recording during the next pass.
    engine::Destroy(logger->gameObject());
  }
  const UiScript::Result r =
      UiScript::Run("await ScriptTestPage\ndrag ScriptTestPage/Content/Missing 10 0 1\n");
  // A drag that finds no control fails like a tap does, with its own verb in the message.
  EXPECT_EQ(r.code, UiScript::kFailed) << r.output;
  EXPECT_THAT(r.output, HasSubstr("can't drag: no active object at ScriptTestPage/Content/Missing"));
}

TEST_F(UiScriptTest, ABadLineExitsTwoBeforeAnyFrameRuns) {
  const int64_t frame = engine::Time::frameCount();
  const UiScript::Result r = UiScript::Run("await ScriptTestPage\n\n# fine so far\ntap\n");
  EXPECT_EQ(r.code, UiScript::kBadScript);
  EXPECT_EQ(r.output, "line 4: tap needs one object path: tap\n");
  EXPECT_EQ(engine::Time::frameCount(), frame);
}

TEST_F(UiScriptTest, PressAndReleaseHoldTheRunnersInputBetweenThem) {
  // Two separate runs: the button must stay held after the first script has ended. The short wait
  // gives the input layer frames in which to take up the change.
  ASSERT_EQ(UiScript::Run("press\nwait 0.1\n").code, UiScript::kPassed);
  EXPECT_TRUE(engine::Input::GetButton("Jump"));
  ASSERT_EQ(UiScript::Run("release\nwait 0.1\n").code, UiScript::kPassed);
  EXPECT_FALSE(engine::Input::GetButton("Jump"));
}

TEST_F(UiScriptTest, ShotWritesThePopupAsDrawn) {
  // The screen is opened before the script so that the popup is really drawn. Its size is the one
  // the picture is checked against below.
  if (!testing_support::UseOffscreenGL(540, 960)) GTEST_SKIP() << "no OpenGL";
  const std::string shot = (fs::path(app->dataDir()) / "shots/popup.png").string();
  // The wait of 0.1 lets some frames pass after the popup is open. The quit stands before a wait
  // of 100, so a script that ends there does not sit it out.
  const UiScript::Result r = UiScript::Run(
      "await ScriptTestPage\ntap ScriptTestPage/Content/Settings\nawait LanguagePopup\nwait 0.1\nshot " +
      shot + "\nquit\nwait 100\n");
  EXPECT_EQ(r.code, UiScript::kPassed) << r.output;
  EXPECT_THAT(r.output, HasSubstr(" shot " + shot + "\n"));
  auto picture = engine::gfx::Texture::LoadPNG(shot);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 540);
  EXPECT_EQ(picture->height(), 960);
  // The popup's panel covers the middle: the centre is not the camera's backdrop.
  const auto& pixels = picture->GetPixels32();
  // The first pixel lies in a corner, away from the panel, and stands for the backdrop.
  const auto& corner = pixels[0];
  // Pixels run row by row, 540 to a row: row 480 of 960 and column 270 of 540 is the middle.
  const auto& centre = pixels[480 * 540 + 270];
  // Colour only; a difference in alpha alone would not count.
  EXPECT_NE(std::tie(corner.r, corner.g, corner.b), std::tie(centre.r, centre.g, centre.b));
  // Done here because the fixture's TearDown does not shut the renderer down.
  engine::RenderSystem::Shutdown();
}

}  // namespace

// The script's grammar, one bad line a case.
TEST(UiScriptParse, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  std::vector<UiScript::Command> commands;
  std::string error;
  ASSERT_TRUE(UiScript::Parse(
      "# a road\n\nawait MainPage\n  tap MainPage/Content/PlayButton  # go\nback\npress\nrelease\n"
      "wait 1.5\nexpect GamePage 3\nshot out/a.png\ndrag L/List 200 -10.5 0.4\nswipe L/List -3 0 0\nquit\n",
      commands, error))
      << error;
  // The text has 13 lines; the comment and the blank line give no command.
  ASSERT_EQ(commands.size(), 11u);
  EXPECT_EQ(commands[0].verb, UiScript::Verb::Await);
  EXPECT_EQ(commands[0].arg, "MainPage");
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].verb, UiScript::Verb::Tap);
  EXPECT_EQ(commands[1].arg, "MainPage/Content/PlayButton");
  // The text keeps the trailing comment and loses the indent, while arg above holds the path
  // alone.
  EXPECT_EQ(commands[1].text, "tap MainPage/Content/PlayButton  # go");
  EXPECT_EQ(commands[5].verb, UiScript::Verb::Wait);
  EXPECT_DOUBLE_EQ(commands[5].seconds, 1.5);
  EXPECT_EQ(commands[6].verb, UiScript::Verb::Expect);
  EXPECT_DOUBLE_EQ(commands[6].seconds, 3);
  EXPECT_EQ(commands[7].arg, "out/a.png");
  EXPECT_TRUE(UiScript::TakesShots(commands));
  EXPECT_EQ(commands[8].verb, UiScript::Verb::Drag);
  EXPECT_EQ(commands[8].arg, "L/List");
  EXPECT_FLOAT_EQ(commands[8].move.x, 200);
  EXPECT_FLOAT_EQ(commands[8].move.y, -10.5f);
  EXPECT_DOUBLE_EQ(commands[8].seconds, 0.4);
  // Swipe is another word for drag and gives the same verb, so whatever runs the commands has one
  // case for both.
  EXPECT_EQ(commands[9].verb, UiScript::Verb::Drag);
  EXPECT_FLOAT_EQ(commands[9].move.x, -3);
  EXPECT_EQ(commands[10].verb, UiScript::Verb::Quit);
}

TEST(UiScriptParse, ABadLineIsNamedWithItsNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The numbers cover what a plain conversion would let through: nan and inf are refused, and so
  // is "2s", where digits are followed by something else. The missing track file shows that track
  // files are read while parsing, before anything runs.
  const Case cases[] = {
      {"jump", "unknown command 'jump'"},
      {"await", "await needs a view's type name"},
      {"await A B", "await needs a view's type name"},
      {"expect A", "expect needs a view and seconds"},
      {"expect A soon", "expect needs seconds (a number, 0 or more), not 'soon'"},
      {"wait -1", "wait needs seconds (a number, 0 or more), not '-1'"},
      {"wait nan", "not 'nan'"},
      {"wait inf", "not 'inf'"},
      {"wait 2s", "not '2s'"},
      {"tap A B", "tap needs one object path"},
      {"back now", "back takes nothing after it"},
      {"shot a.jpg", "shot writes a PNG"},
      {"shot", "shot needs one file path"},
      {"track", "track needs one input track file"},
      {"drag A 10 0", "drag needs an object path, DX, DY and seconds"},
      {"swipe A 10 0 1 2", "swipe needs an object path, DX, DY and seconds"},
      {"drag A left 0 1", "drag needs DX and DY in pixels (numbers), not 'left 0'"},
      {"drag A 10 nan 1", "not '10 nan'"},
      {"drag A 10 0 -1", "drag needs seconds (a number, 0 or more), not '-1'"},
      {"track /no/such/track.input", "cannot read /no/such/track.input"},
  };
  for (const Case& c : cases) {
    std::vector<UiScript::Command> commands;
    std::string error;
    // The bad line always comes third, after a good command and a comment, with a good line behind
    // it.
    EXPECT_FALSE(UiScript::Parse(std::string("back\n# two\n") + c.line + "\nquit\n", commands, error))
        << c.line;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_THAT(error, HasSubstr(c.message));
    // The message closes with the line as written, so it can be found in a script without
    // counting.
    EXPECT_THAT(error, ::testing::EndsWith(std::string(": ") + c.line));
  }
}
