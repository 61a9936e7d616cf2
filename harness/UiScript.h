#pragma once
// A headless UI driver: a script of taps, back presses, waits and checks on the open views,
// run against the live game one frame at a time, for tests and for reproducing a report.
//
// Text format, one command a line; '#' starts a comment, blank lines are skipped:
//   await VIEW          # wait until the page, popup or message box VIEW (its type name) is
//                       # open; fails after 60 game seconds
//   expect VIEW SECS    # VIEW must be open within SECS game seconds, else the run fails
//   tap PATH            # touch the control at object path PATH ("LanguagePopup/Container/
//                       # German") at its screen position: down, and up the next frame
//   drag PATH DX DY SECS  # a finger down on the control at PATH, moved DX,DY screen pixels
//                       # (y down, as the screen reads) over SECS game seconds, then up;
//                       # "swipe" is the same command
//   back                # the back key, pressed and released
//   press               # the runner's input down (the jump key) ...
//   release             # ... and up again
//   track FILE          # play the runner's input track FILE (the --input format) from here,
//                       # alongside the commands after it: its times count from this line
//   wait SECS           # let SECS game seconds pass
//   shot FILE.png       # a screenshot of the last frame (needs a device that draws)
//   quit                # end here, passed
// The script ends as passed after its last line. While it runs, every view that opens or
// closes is printed with the game time: "12.350 open popup LanguagePopup".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "harness/InputTrack.h"

namespace UiScript {

// Exit codes: the script passed, a command failed, the script did not parse.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kBadScript = 2;
// How long an await waits, in game seconds, before the run fails as stuck.
constexpr double kAwaitLimit = 60;

enum class Verb { Await, Expect, Tap, Drag, Back, Press, Release, Track, Wait, Shot, Quit };

struct Command {
  Verb verb = Verb::Quit;
  std::string arg;  // await, expect: the view's type name; tap, drag: the object path; shot, track: the file
  double seconds = 0;    // expect, wait, drag
  engine::Vector2 move;  // drag: how far the finger goes, in screen pixels
  int line = 0;          // in the script, from 1
  std::string text;      // the line as written, for messages
};

// False with "line N: what is wrong: the line" on the first line that does not parse.
bool Parse(const std::string& text, std::vector<Command>& commands, std::string& error);
// Whether any command takes a screenshot (the caller must then give the game a screen).
bool TakesShots(const std::vector<Command>& commands);

// "pages: ...", "popups: ..." and "message boxes: ..." lines with each view's state.
std::string DescribeViewStacks();
// Whether a live view of that type name is open (its open animation has completed).
bool IsViewOpen(const std::string& typeName);

// Where a control's touch lands: its screen position through the UI camera that draws it.
// False with a message when the path names no active object, no control, or none on screen.
bool ControlScreenPosition(const std::string& path, engine::Vector2& position, std::string& error);

// Runs the commands against the running application. Call Advance once before every frame;
// it issues what is due (input lands in the next frame) and returns false once the script
// has ended. Prints the view events and any failure through print, a line at a time.
class Runner {
 public:
  Runner(std::vector<Command> commands, std::function<void(const std::string&)> print);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  bool Advance();
  bool Done() const { return _done; }
  int ExitCode() const { return _exitCode; }
  // Ends the run as failed from outside (the game quit, a frame limit ran out).
  void Fail(const std::string& why);

 private:
  void Next();
  void Finish(int code);
  double Now() const;

  std::vector<Command> _commands;
  std::function<void(const std::string&)> _print;
  size_t _next = 0;
  int _phase = 0;       // within the current command: 0 not started
  double _started = 0;  // game time the current command started
  engine::Vector2 _touch;
  engine::Vector2 _touchFrom;  // drag: where the finger went down
  // The input track playing, and how many frames of it have passed.
  InputTrack _track;
  size_t _trackNext = 0;
  int64_t _trackFrame = 0;
  bool _done = false;
  int _exitCode = kPassed;
  std::vector<std::function<void()>> _unsubscribe;
};

struct Result {
  int code = kPassed;
  std::string output;  // every printed line, each ending in '\n'
};

// Runs a script text against the running application (tests own it), stepping frames until
// the script ends. A script that does not parse gives kBadScript before any frame runs;
// one still running after maxFrames, or when the application quits under it, fails.
Result Run(const std::string& text, int64_t maxFrames = 60 * 600);

// The command line's road: reads and checks the script before anything starts (2 and a
// message naming the line on stderr), starts the game with config (drawing offscreen when
// the script takes shots), runs the script with its lines on stdout, and shuts down.
int RunFromCommandLine(engine::AppConfig config, const std::string& scriptPath);

}  // namespace UiScript
