/*
 * Sets IsInit, which starts false; calling Initialize again changes nothing.
 */
#include "meta/chest/FreeChestController.h"

bool FreeChestController::IsInit = false;

void FreeChestController::Initialize() {
  IsInit = true;
}
