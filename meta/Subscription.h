#pragma once
// The subscription flag. The shop's subscription purchase sets it; nothing here saves it.
class Subscription {
 public:
  static bool Enabled;
};
