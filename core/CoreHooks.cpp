/*
 * Holds the hook table, built on first use and then shared.
 */
#include "core/CoreHooks.h"

CoreHooks& CoreHooks::Get() {
  static CoreHooks hooks;
  return hooks;
}
