#pragma once
// The cinema's cool-down and offer rotation; for now only its start-up step.
class CinemaController {
 public:
  // Once per start, from the loading page.
  static void Init();
  static bool IsInit;
};
