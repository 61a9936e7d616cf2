/*
 * Defines the process-wide flag, which is false at every start.
 */
#include "meta/Subscription.h"

bool Subscription::Enabled = false;
