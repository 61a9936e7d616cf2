/*
 * Defines the identity constants from build macros; BuildDate is fixed at -1.
 */
#include "platform/Version.h"

const char* const Version::BuildNumber = RR_BUILD_NUMBER;
const char* const Version::Commit = RR_BUILD_COMMIT;
const char* const Version::Branch = RR_BUILD_BRANCH;
const int32_t Version::BuildDate = -1;
