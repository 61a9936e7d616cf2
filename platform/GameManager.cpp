#include "platform/GameManager.h"

void GameManager::Initialization() {}
