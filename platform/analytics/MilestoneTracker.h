#pragma once
// One operation per attribution milestone.

class MilestoneTracker {
 public:
  static void Init();
};
