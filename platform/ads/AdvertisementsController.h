#pragma once
// The ads facade; for now only its start-up step (no ad network is wired yet).
class AdvertisementsController {
 public:
  // Once per start, from the loading page.
  static void Init();
  static bool IsInit;
};
