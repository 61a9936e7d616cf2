#include "meta/shop/PurchaseManager.h"

PurchaseManager& PurchaseManager::Instance() {
  static PurchaseManager instance;
  return instance;
}

void PurchaseManager::Init() {
  CurrentStarterPack = GenerateStarterPack();
  IsInit = true;
}

Pack PurchaseManager::GenerateStarterPack() const {
  return Pack::StarterPack1;
}
