#pragma once
// Keys and tokens of the analytics and attribution services: settings of the build
// (CMake cache values), kept here so no code holds them as literals. None of them is
// ever written to a log or to the analytics files. Tests may change them.
#include <map>
#include <string>

struct BuildSettings {
  std::string PrimaryAnalyticsAppKey;
  std::string PrimaryAnalyticsSecretKey;
  std::string SecondaryAnalyticsAppKey;
  std::string SecondaryAnalyticsChannel;
  // The attribution provider nothing creates: placeholders leave it unconfigured.
  std::string AttributionDevKey = "DEV_KEY";
  std::string AttributionAppId = "APP_ID";
  // The milestone tracker's app token.
  std::string AttributionAppToken;
  // One event token per milestone, by the milestone's name (MilestoneTracker).
  std::map<std::string, std::string> MilestoneTokens;
  // The ad mediation SDK's publisher key (32 hexadecimal digits).
  std::string AdMediationPublisherKey;
  // The publisher ad SDK's application key, channel and interstitial slot.
  std::string PublisherAdAppId;
  std::string PublisherAdChannelId;
  std::string PublisherAdInterstitialSlotId;

  static BuildSettings& Get();
};
