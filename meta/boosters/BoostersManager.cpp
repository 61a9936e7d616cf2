/*
 * Start-up just sets a flag, so repeating it changes nothing.
 */
#include "meta/boosters/BoostersManager.h"

bool BoostersManager::IsInit = false;

void BoostersManager::Initialize() {
  IsInit = true;
}
