/*
 * Builds the process's one settings object from the RR_ macros, which the build has to define, and
 * from the milestone table written out below. Get hands out a mutable reference, so a change made
 * by one caller is seen by the others.
 */
#include "platform/BuildSettings.h"

BuildSettings& BuildSettings::Get() {
  // The lambda runs on the first call only, and the language makes that hold even when several
  // threads call Get at once.
  static BuildSettings settings = [] {
    BuildSettings s;
    s.PrimaryAnalyticsAppKey = RR_PRIMARY_ANALYTICS_APP_KEY;
    s.PrimaryAnalyticsSecretKey = RR_PRIMARY_ANALYTICS_SECRET_KEY;
    s.SecondaryAnalyticsAppKey = RR_SECONDARY_ANALYTICS_APP_KEY;
    s.SecondaryAnalyticsChannel = RR_SECONDARY_ANALYTICS_CHANNEL;
    s.AttributionAppToken = RR_ATTRIBUTION_APP_TOKEN;
    s.AdMediationPublisherKey = RR_AD_MEDIATION_PUBLISHER_KEY;
    s.PublisherAdAppId = RR_PUBLISHER_AD_APP_ID;
    s.PublisherAdChannelId = RR_PUBLISHER_AD_CHANNEL_ID;
    s.PublisherAdInterstitialSlotId = RR_PUBLISHER_AD_INTERSTITIAL_SLOT_ID;
    // Lookup is by exact, case-sensitive name, and a name listed twice would keep just one of its
    // tokens.
    s.MilestoneTokens = {
        {"Day2Retention", "v5ckyw"},
        {"RewardedAdShowed", "m7vafs"},
        {"ShowedVideoInSession3", "w3rfzt"},
        {"ShowedVideoInSession5", "u2gqto"},
        {"InterstitialShowed", "t8lsjf"},
        {"ShowedInterstitialInSession3", "z1yube"},
        {"ShowedInterstitialInSession5", "j5ewcz"},
        {"FirstPurchase", "g5pexl"},
        {"EndgamePopupShowed2", "s2fvgx"},
        {"EndgamePopupShowed3", "n4hgpe"},
        {"TutorialExit", "a6tjrq"},
        {"TutorialPassed", "d9twlk"},
        {"DailyBonusClicked", "y4mopr"},
        {"FreeChestClicked", "b1rnwy"},
        {"LevelUnlocked3", "c3kdwn"},
        {"LevelUnlocked4", "p7cxqa"},
        {"CinemaClicked", "q6nhub"},
        {"GameContinuedByAd", "o8kzjd"},
        {"GameContinuedByCoins", "k9pamc"},
        {"SubscriptionPurchased", "e2ovhu"},
    };
    return s;
  }();
  return settings;
}
