#pragma once
// A scripted input track for a headless level run: when the jump control goes down and
// when it comes back up, counted from the run's start (the start-button tap).
//
// Text format, one event a line; '#' starts a comment, blank lines are skipped:
//   press 1.5        # seconds after the start
//   release 1.75
//   press 90f        # or a frame number (60 frames a second), with an 'f'
//   release 96f
//   tap 3.0          # press and release one frame later
//   hold 4.0 0.5     # press at 4.0 s, release 0.5 s later
// Times must not go backwards; a press while already pressed is an error.
#include <cstdint>
#include <string>
#include <vector>

class InputTrack {
 public:
  struct Event {
    int64_t frame;  // frames after the start
    bool down;
  };
  static constexpr int kFramesPerSecond = 60;

  // False with a message naming the line when the text is malformed.
  bool Parse(const std::string& text, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);
  const std::vector<Event>& events() const { return _events; }

 private:
  std::vector<Event> _events;
};
