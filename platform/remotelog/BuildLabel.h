#pragma once
// The build label that tags every remote log record.
#include <string>

namespace RemoteLogBuild {

// The label of this build ("7314" unless set).
std::string Label();
void SetLabel(const std::string& label);

}  // namespace RemoteLogBuild
