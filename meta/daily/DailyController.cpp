/*
 * Sets IsInit, which starts false; calling Init again changes nothing.
 */
#include "meta/daily/DailyController.h"

bool DailyController::IsInit = false;

void DailyController::Init() {
  IsInit = true;
}
