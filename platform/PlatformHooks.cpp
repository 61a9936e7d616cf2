/*
 * Holds the one hook table, created on the first Get.
 */
#include "platform/PlatformHooks.h"

PlatformHooks& PlatformHooks::Get() {
  static PlatformHooks hooks;
  return hooks;
}
