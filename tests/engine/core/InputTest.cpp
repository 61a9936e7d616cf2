/*
 * Feeds input to a headless application and checks what game code would see in each frame, first
 * from a text script and then from injected touches. Input is supplied before the Step that should
 * show it, and states such as "down" or "ended" last for one frame. The remaining tests cover the
 * command line and a run with a frame limit.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "support/TestSupport.h"

namespace {

using engine::Input;
using engine::KeyCode;

TEST(InputScript, DrivesInputFrameByFrame) {
  testing_support::HeadlessApp app;
  engine::InputScript script;
  std::string error;
  ASSERT_TRUE(
      script.Parse("# tap and hold\n1 mouse_down 10 20\n3 mouse_up 10 20\n4 key_down space\n5 back\n", error))
      << error;
  struct Seen {
    bool down, held, up, jump, back;
  };
  std::vector<Seen> seen;
  // Samples the input inside the frame, during EarlyUpdate, because one-frame states have to be
  // seen while that frame runs.
  int id = engine::Application::AddPhaseHandler(engine::FramePhase::EarlyUpdate, [&] {
    seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                    Input::GetButtonDown("Jump"), Input::GetKeyDown(KeyCode::Escape)});
  });
  for (int f = 1; f <= 6; ++f) {
    // The events of frame f must be fed before its Step. The press in frame 1 and release in frame
    // 3 leave frame 2 held without being newly down.
    script.Feed(f);
    app.Step();
  }
  // The handler refers to the local vector, so it has to go before the test returns.
  engine::Application::RemovePhaseHandler(id);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_TRUE(seen[0].down && seen[0].held);
  EXPECT_TRUE(!seen[1].down && seen[1].held);
  EXPECT_TRUE(seen[2].up && !seen[2].held);
  EXPECT_TRUE(seen[3].jump);
  EXPECT_TRUE(seen[4].back);
  EXPECT_FALSE(seen[5].back);  // one press, one frame
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{10, 20}));
}

TEST(InputScript, MalformedLinesAreRejectedWithTheirNumber) {
  engine::InputScript s;
  std::string error;
  // Each script breaks one rule: a missing coordinate, an unknown action, a frame number that goes
  // backwards, and a frame that isn't a number.
  EXPECT_FALSE(s.Parse("1 mouse_down 10\n", error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
  EXPECT_FALSE(s.Parse("1 key_down space\n2 fly\n", error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
  EXPECT_FALSE(s.Parse("5 back\n3 back\n", error));
  EXPECT_FALSE(s.Parse("x mouse_up 1 2\n", error));
}

TEST(Input, TouchPhasesAdvanceAcrossFrames) {
  testing_support::HeadlessApp app;
  Input::InjectTouch(0, engine::TouchPhase::Began, {5, 5});
  app.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
  app.Step();
  // Nothing was injected for this frame, so a touch that has begun becomes Stationary by itself.
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
  Input::InjectTouch(0, engine::TouchPhase::Moved, {8, 5});
  app.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  // The delta is measured from the touch's last position: 8 - 5 = 3 across and 0 down.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{3, 0}));
  Input::InjectTouch(0, engine::TouchPhase::Ended, {8, 5});
  app.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  app.Step();
  // An ended touch is still reported for one frame and is gone in the next.
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Application, ParsesItsCommandLine) {
  engine::AppConfig c;
  std::string error;
  const char* good[] = {"rr", "--headless", "--frames", "300", "--data-dir", "/tmp/x"};
  // The count must match the array. The cast only fits the char** parameter; the strings are
  // literals, so the parser must not write to them.
  ASSERT_TRUE(engine::Application::ParseArgs(6, const_cast<char**>(good), c, error));
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.frames, 300);
  EXPECT_EQ(c.dataDir, "/tmp/x");
  const char* bad[] = {"rr", "--frames", "many"};
  EXPECT_FALSE(engine::Application::ParseArgs(3, const_cast<char**>(bad), c, error));
  const char* missing[] = {"rr", "--data-dir"};
  // The option is the last of two arguments, so its value would lie past the end of the array.
  EXPECT_FALSE(engine::Application::ParseArgs(2, const_cast<char**>(missing), c, error));
  const char* unknown[] = {"rr", "--fly"};
  EXPECT_FALSE(engine::Application::ParseArgs(2, const_cast<char**>(unknown), c, error));
}

TEST(Application, HeadlessRunStopsAfterTheFrameLimit) {
  testing_support::TempDir dir;
  engine::AppConfig c;
  c.headless = true;
  c.frames = 300;
  c.dataDir = dir.path();
  c.firstScene = "";
  EXPECT_EQ(engine::Application::Run(c), 0);
}

}  // namespace
