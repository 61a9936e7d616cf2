/*
 * Builds the hook table on the first call and returns that same object afterwards.
 */
#include "meta/MetaHooks.h"

MetaHooks& MetaHooks::Get() {
  static MetaHooks hooks;
  return hooks;
}
