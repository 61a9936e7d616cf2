/*
 * Creates the one hook table on first use and hands out a reference.
 */
#include "gameplay/GameplayHooks.h"

GameplayHooks& GameplayHooks::Get() {
  static GameplayHooks hooks;
  return hooks;
}
