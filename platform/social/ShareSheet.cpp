/*
 * Both sheets log the share; the desktop one then opens the file, and since Share returns nothing,
 * a handler that can't start ends as a warning.
 */
#include "platform/social/ShareSheet.h"

#include "engine/Log.h"
#include "platform/social/DesktopOpen.h"

void DesktopShareSheet::Share(const std::string& file, const std::string& text) {
  engine::Log::Info(engine::Str("[SocialManager] Sharing ", file, " with: ", text));
  std::string error;
  if (!OpenWithDesktopHandler(file, error))
    engine::Log::Warning(engine::Str("[SocialManager] Can't open the picture: ", error));
}

void LoggingShareSheet::Share(const std::string& file, const std::string& text) {
  engine::Log::Info(engine::Str("[SocialManager] Shared ", file, " with: ", text));
}
