/*
 * Sets IsInit, which starts false; calling Init again changes nothing.
 */
#include "meta/cinema/CinemaController.h"

bool CinemaController::IsInit = false;

void CinemaController::Init() {
  IsInit = true;
}
