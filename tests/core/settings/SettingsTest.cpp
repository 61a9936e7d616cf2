// The coin balance and the music, sound and language settings, over fresh and
// later starts.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "core/Settings.h"
#include "engine/PlayerPrefs.h"
#include "gameplay/music/MusicManager.h"
#include "harness/LayerWiring.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/RecordingProvider.h"
#include "support/TestSupport.h"
#include "text/localization/LocalizedTexts.h"

using engine::PlayerPrefs;

namespace {

// Wired as the game is: the switches reach the mixer, the language the localization module.
class SettingsTest : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture's members before it calls SetUp, so the app already exists
  // when the layers are connected.
  void SetUp() override { ConnectLayers(); }
  testing_support::HeadlessApp app{""};
};

// The handler is added before Init, because the starting balance is announced during that call and
// would otherwise be missed.
TEST_F(SettingsTest, AFreshInstallationStartsWith1500CoinsSavedAndAnnouncedOnce) {
  std::vector<int> changes;
  PlayerData::CoinsChanged.Add([&](int v) { changes.push_back(v); });
  PlayerData::Init();
  EXPECT_EQ(PlayerData::Coins(), 1500);
  EXPECT_EQ(changes, std::vector<int>{1500});
  // The fallback of -1 tells a missing key from a saved balance.
  EXPECT_EQ(PrefsSerializer::Load<int>("Coins", -1), 1500);

  // The same value neither saves nor announces.
  PlayerPrefs::DeleteKey("Coins");
  // With the key deleted first, a needless save would show: it would bring the key back even
  // though the balance stays the same.
  PlayerData::SetCoins(1500);
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  EXPECT_EQ(changes.size(), 1u);

  PlayerData::SetCoins(1500 - 200);
  EXPECT_EQ(changes, (std::vector<int>{1500, 1300}));
  EXPECT_EQ(PrefsSerializer::Load<int>("Coins", -1), 1300);
  // Another start reads the saved balance, announcing nothing new.
  PlayerData::Init();
  EXPECT_EQ(PlayerData::Coins(), 1300);
  EXPECT_EQ(changes.size(), 2u);
}

// Zero must count as a saved balance and not as a missing one; if the two were mixed up, Init
// would hand out the starting 1500 again.
TEST_F(SettingsTest, ASavedBalanceOfZeroLoadsWithoutAnAnnouncement) {
  PrefsSerializer::Save("Coins", 0);
  int raised = 0;
  PlayerData::CoinsChanged.Add([&](int) { ++raised; });
  PlayerData::Init();
  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_EQ(raised, 0);
}

// Reads a mixer parameter in decibels. The start value of 123 lies outside the expected -80 to 0,
// so a failed read cannot pass for a correct level. EXPECT is used because the fatal ASSERT macros
// need a function that returns void.
float Volume(const char* parameter) {
  MusicManager* m = MusicManager::Instance();
  float dB = 123;
  EXPECT_TRUE(m->MusicGroup.audioMixer->GetFloat(parameter, &dB));
  return dB;
}

TEST_F(SettingsTest, SwitchesAreSavedAppliedToTheMixerAndKeptForTheNextStart) {
  Settings::Init();
  EXPECT_TRUE(Settings::Music());
  EXPECT_TRUE(Settings::SFX());
  EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SFX", -1), 1);
  // 0 dB leaves the signal at its full level; -80 dB is the level that stands for a switched-off
  // group.
  EXPECT_EQ(Volume("MusicVolume"), 0.0f);
  EXPECT_EQ(Volume("SFXVolume"), 0.0f);

  Settings::SetMusic(false);
  EXPECT_FALSE(Settings::Music());
  EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 0);
  EXPECT_EQ(Volume("MusicVolume"), -80.0f);
  // The two switches work on separate parameters, so muting the music must leave the effects at 0
  // dB.
  EXPECT_EQ(Volume("SFXVolume"), 0.0f);

  // The next start: the mixer starts loud, Init applies what was saved.
  MusicManager::MuteMusic(false);
  // The mixer was just set loud without going through Settings, so the -80 dB below can come only
  // from Init applying the saved 0, not from a level left over from SetMusic.
  Settings::Init();
  EXPECT_FALSE(Settings::Music());
  EXPECT_TRUE(Settings::SFX());
  EXPECT_EQ(Volume("MusicVolume"), -80.0f);

  Settings::SetSFX(false);
  Settings::SetMusic(true);
  EXPECT_EQ(PlayerPrefs::GetInt("SFX", -1), 0);
  EXPECT_EQ(Volume("SFXVolume"), -80.0f);
  EXPECT_EQ(Volume("MusicVolume"), 0.0f);
}

// The events the analytics services received, as (name, "ison").
std::vector<std::pair<std::string, bool>> Switches(const analytics_test::RecordingProvider& p) {
  // An event without parameters, or with an "ison" that is no boolean, fails the expectations but
  // still yields an entry with false. The type is tested before std::get, which would throw on
  // another alternative.
  std::vector<std::pair<std::string, bool>> out;
  for (const auto& e : p.events) {
    const AnalyticsValue* v = e.params ? e.params->Find("ison") : nullptr;
    EXPECT_TRUE(v && std::holds_alternative<bool>(*v)) << e.name << " carries a boolean \"ison\"";
    EXPECT_EQ(e.params ? e.params->Count() : 0u, 1u) << e.name;
    out.emplace_back(e.name, v && std::holds_alternative<bool>(*v) && std::get<bool>(*v));
  }
  return out;
}

TEST_F(SettingsTest, EachSwitchChangeReachesTheAnalyticsWithTheNewValue) {
  auto provider = std::make_shared<analytics_test::RecordingProvider>();
  Analytics::RegisterProvider(provider);
  using Sent = std::vector<std::pair<std::string, bool>>;

  // Every start reports both stored switches once, music first.
  PlayerPrefs::SetInt("Music", 0);
  // Only "Music" was stored, as 0, so the first event carries false; "SFX" has no stored value and
  // falls back to on, so the second carries true.
  Settings::Init();
  EXPECT_EQ(Switches(*provider), (Sent{{"music_changed", false}, {"sound_changed", true}}));

  // Drops the two start-up events, so the next comparison sees just the setter calls.
  provider->events.clear();
  Settings::SetMusic(true);
  Settings::SetSFX(false);
  Settings::SetSFX(false);  // the setter reports every call, not only a change
  EXPECT_EQ(Switches(*provider),
            (Sent{{"music_changed", true}, {"sound_changed", false}, {"sound_changed", false}}));
}

// Only a stored 1 means on: the 5 is read as off, and Init then replaces it with 0.
TEST_F(SettingsTest, AStoredSwitchOtherThanOneReadsAsOff) {
  PlayerPrefs::SetInt("Music", 5);
  PlayerPrefs::SetInt("SFX", 1);
  Settings::Init();
  EXPECT_FALSE(Settings::Music());
  EXPECT_TRUE(Settings::SFX());
  EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 0);  // rewritten as it was applied
}

TEST_F(SettingsTest, TheLanguageIsTheLocalizationModulesAndTheSameOneRaisesNothing) {
  using Tarnwick::Localization::LocalizedTexts;
  const engine::SystemLanguage current = Settings::Language();
  EXPECT_EQ(current, LocalizedTexts::Language());
  int raised = 0;
  LocalizedTexts::ChangeLanguage.Add([&](engine::SystemLanguage) { ++raised; });
  // Setting the language already in use must end without raising ChangeLanguage, or its listeners
  // would refresh for nothing.
  Settings::SetLanguage(current);
  EXPECT_EQ(raised, 0);
}

}  // namespace
