/*
 * Sets IsInit, which starts false; calling Init again changes nothing.
 */
#include "meta/quests/DailyQuestsController.h"

bool DailyQuestsController::IsInit = false;

void DailyQuestsController::Init() {
  IsInit = true;
}
