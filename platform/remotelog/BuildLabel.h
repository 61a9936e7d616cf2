#pragma once
// The build label that tags every remote log record.
#include <string>

namespace RemoteLogBuild {

// The label of this build (its build number unless set).
std::string Label();
void SetLabel(const std::string& label);

}  // namespace RemoteLogBuild
