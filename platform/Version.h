#pragma once
// The build's identity, fixed when the build is configured: the number labels the
// remote log's records.
#include <cstdint>

class Version {
 public:
  static const char* const BuildNumber;
  // The 40-digit source revision the build was made from.
  static const char* const Commit;
  static const char* const Branch;
  static const int32_t BuildDate;
};
