#include "platform/ads/AdvertisementsController.h"

bool AdvertisementsController::IsInit = false;

void AdvertisementsController::Init() {
  IsInit = true;
}
