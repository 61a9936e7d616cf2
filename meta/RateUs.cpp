/*
 * Counts rating attempts in the saved preferences, until IsSettled stops the count.
 */
#include "meta/RateUs.h"

#include <cstdint>

#include "core/PrefsSerializer.h"

bool RateUs::IsSettled = false;

int RateUs::Attempts() {
  return PrefsSerializer::Load<int32_t>(kAttemptsKey, 0);
}

void RateUs::AttemptsIncrement() {
  if (IsSettled) return;
  PrefsSerializer::Save<int32_t>(kAttemptsKey, Attempts() + 1);
}

// Writes just the keys that are missing, so running it again leaves saved flags and counts alone.
void RateUs::Initialize() {
  if (!engine::PlayerPrefs::HasKey(kShownKey)) PrefsSerializer::Save<bool>(kShownKey, false);
  if (!engine::PlayerPrefs::HasKey(kLevelFinishedKey)) PrefsSerializer::Save<bool>(kLevelFinishedKey, false);
  if (!engine::PlayerPrefs::HasKey(kAttemptsKey)) PrefsSerializer::Save<int32_t>(kAttemptsKey, 0);
}
