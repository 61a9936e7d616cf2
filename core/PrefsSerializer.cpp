/*
 * Logs a stored preference that could not be decoded, giving its key and the reason.
 */
#include "core/PrefsSerializer.h"

#include "engine/Log.h"

void PrefsSerializer::LogUnreadable(const std::string& prefKey, const std::string& reason) {
  engine::Log::Error(engine::Str("[PrefsSerializer] Preference \"", prefKey, "\" does not decode (", reason,
                                 "); using the default"));
}
