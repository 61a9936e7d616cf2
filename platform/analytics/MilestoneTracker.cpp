#include "platform/analytics/MilestoneTracker.h"

void MilestoneTracker::Init() {}
