#include "platform/remotelog/LokiLogger.h"

void LokiLogger::Init() {}
