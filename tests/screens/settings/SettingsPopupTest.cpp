// The settings popup from its shipped template: the switches save, survive a restart and
// reach the mixer at once; the flag follows the language; the buttons open what they name.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../views/ScreensFixture.h"
#include "engine/PlayerPrefs.h"
#include "gameplay/music/MusicManager.h"
#include "screens/debug/DebugPopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/settings/TermsContainer.h"
#include "ui/views/BasePopup.h"

using engine::SystemLanguage;
using Tarnwick::UI::BasePopup;
using Tarnwick::UI::Type;

namespace {

// Loads the settings, language and debug popups from their templates and taps buttons by calling
// their click handlers directly. SetUp initialises the settings and the music manager, swaps the
// process-wide popup table for one of three entries, loads them and redirects links into a list.
// The switch tests then follow one tap through the stored value, the cross sprite, the saved
// preference and the mixer level. TearDown closes the popups before it restores the table.
class SettingsPopupTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Settings::Init();
    MusicManager::Instance();
    // The full table is kept in savedPopups, and TearDown must put it back because later tests in
    // the process share it.
    savedPopups = std::exchange(BasePopup::TypePath, {{Type::Of<SettingsPopup>(), "UI/Popup/SettingsPopup"},
                                                      {Type::Of<LanguagePopup>(), "UI/Popup/LanguagePopup"},
                                                      {Type::Of<DebugPopup>(), "UI/Popup/DebugPopup"}});
    // The loading runs to its end here, so the popup can be fetched on the next line.
    RunToEnd(Tarnwick::UI::PopupManager::LoadAll());
    popup = BasePopup::Get<SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    // Links are recorded instead of opened. The opener is static and captures this fixture, so
    // TearDown has to clear it.
    TermsContainer::LinkOpener = [this](const std::string& link) { opened.push_back(link); };
  }
  void TearDown() override {
    TermsContainer::LinkOpener = nullptr;
    // The stack is the process's: what a test leaves open must not wait in the next one.
    BasePopup::CloseAll(nullptr);
    // Lets the closing popups finish while their own table is still in place.
    Seconds(1.5f);
    BasePopup::TypePath = savedPopups;
    ScreensTest::TearDown();
  }

  static void Tap(const engine::Handle<AnimatedButton>& button) {
    // A failed assertion here leaves only this helper, which keeps the null button from being
    // used; the calling test goes on.
    ASSERT_NE(button.Get(), nullptr);
    button->OnClick(Tarnwick::UI::InputTouch());
  }
  static float GroupDb(const char* parameter) {
    // Starts at 1, not at the 0 the tests expect for an open group, so a failed read cannot pass
    // for full volume.
    float db = 1;
    const auto& group = std::string(parameter) == "MusicVolume" ? MusicManager::Instance()->MusicGroup
                                                                : MusicManager::Instance()->SFXGroup;
    EXPECT_TRUE(group.audioMixer && group.audioMixer->GetFloat(parameter, &db));
    return db;
  }
  bool OnTop(const Type& type) const {
    // The last entry of the stack is the popup on top; an empty stack has none, so the answer is
    // false.
    const auto& stack = BasePopup::Stack();
    return !stack.empty() && stack.back() == type;
  }

  std::vector<std::pair<Type, std::string>> savedPopups;
  SettingsPopup* popup = nullptr;
  std::vector<std::string> opened;
};

// One switch described as data, so a single test body covers both. The button and cross are
// pointers to members because the parameters are built before any popup exists; each test applies
// them to its own popup.
struct Switch {
  const char* name;
  engine::Handle<AnimatedButton> SettingsPopup::*button;
  engine::Handle<engine::SpriteBase> SettingsPopup::*cross;
  bool (*value)();
  const char* key;
  const char* parameter;
};
// Googletest finds this overload by argument type and prints the switch's name instead of its raw
// bytes.
void PrintTo(const Switch& s, std::ostream* os) {
  *os << s.name;
}

class SettingsSwitchTest : public SettingsPopupTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(SettingsSwitchTest, ATapSavesTheSwitchShowsItsCrossAndMutesTheMixerGroupAtOnce) {
  const Switch& s = GetParam();
  engine::SpriteBase* cross = (popup->*s.cross).Get();
  ASSERT_NE(cross, nullptr);
  // The test needs the switch to start on, with its cross hidden and its group at 0 dB, so that
  // the first tap turns it off.
  ASSERT_TRUE(s.value());
  EXPECT_FALSE(cross->enabled());
  EXPECT_EQ(GroupDb(s.parameter), 0.0f);

  Tap(popup->*s.button);
  EXPECT_FALSE(s.value());
  EXPECT_TRUE(cross->enabled());
  // The default of -1 tells a key that was never saved from a saved 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(s.key, -1), 0);
  EXPECT_EQ(GroupDb(s.parameter), engine::audio::MixerGroup::kSilentDb);

  // A restart reads the saved file back and mutes the group again before anything plays.
  engine::PlayerPrefs::Save();
  // Setting the path to itself makes the preferences read the file again, which plays the part of
  // the restart.
  engine::PlayerPrefs::SetFilePath(engine::PlayerPrefs::FilePath());
  // Both groups are opened first, so the silence found below can only come from Settings::Init
  // applying the saved value.
  MusicManager::MuteMusic(false);
  MusicManager::MuteSFX(false);
  Settings::Init();
  EXPECT_FALSE(s.value());
  EXPECT_EQ(GroupDb(s.parameter), engine::audio::MixerGroup::kSilentDb);

  Tap(popup->*s.button);
  EXPECT_TRUE(s.value());
  EXPECT_FALSE(cross->enabled());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(s.key, -1), 1);
  EXPECT_EQ(GroupDb(s.parameter), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitchTest,
    ::testing::Values(Switch{"Music", &SettingsPopup::_musicButton, &SettingsPopup::_musicCross,
                             &Settings::Music, Settings::kMusicKey, "MusicVolume"},
                      Switch{"Sound", &SettingsPopup::_soundButton, &SettingsPopup::_soundCross,
                             &Settings::SFX, Settings::kSfxKey, "SFXVolume"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPopupTest, OneSwitchLeavesTheOtherAlone) {
  Tap(popup->_musicButton);
  EXPECT_FALSE(Settings::Music());
  EXPECT_TRUE(Settings::SFX());
  EXPECT_FALSE(popup->_soundCross->enabled());
  EXPECT_EQ(GroupDb("SFXVolume"), 0.0f);
}

TEST_F(SettingsPopupTest, TheFlagFollowsTheLanguageAndOnlyTraditionalChineseShowsItsLabel) {
  struct Row {
    SystemLanguage language;
    const char* flag;
  };
  // The three Chinese entries share one flag, so only the label sets Traditional Chinese apart.
  const Row rows[] = {{SystemLanguage::English, "Flags/14"},
                      {SystemLanguage::German, "Flags/2"},
                      {SystemLanguage::Spanish, "Flags/3"},
                      {SystemLanguage::French, "Flags/4"},
                      {SystemLanguage::Portuguese, "Flags/11"},
                      {SystemLanguage::Japanese, "Flags/7"},
                      {SystemLanguage::Russian, "Flags/12"},
                      {SystemLanguage::Chinese, "Flags/13"},
                      {SystemLanguage::ChineseSimplified, "Flags/13"},
                      {SystemLanguage::ChineseTraditional, "Flags/13"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::SystemLanguageName(r.language));
    // The popup is loaded but not opened here; it must follow the language change all the same.
    Settings::SetLanguage(r.language);
    EXPECT_EQ(popup->_flagSprite->spriteName(), r.flag);
    EXPECT_EQ(popup->_languageLabel->gameObject()->activeSelf(),
              r.language == SystemLanguage::ChineseTraditional);
  }
  // A language without a flag of its own shows the English one.
  EXPECT_EQ(SettingsPopup::FlagSprite(SystemLanguage::Italian), "Flags/14");
  // None of the language changes above, nor the fallback for Italian, may log an error.
  EXPECT_EQ(log.Errors(), 0);
  Settings::SetLanguage(SystemLanguage::English);
}

TEST_F(SettingsPopupTest, TheLanguageButtonOpensTheLanguagePopupOverTheSettings) {
  Tarnwick::UI::PopupManager::Open<SettingsPopup>();
  Seconds(0.5f);
  Tap(popup->_languageButton);
  Seconds(0.5f);
  EXPECT_TRUE(OnTop(Type::Of<LanguagePopup>()));
  // Two entries mean the settings popup stays underneath and is not replaced.
  EXPECT_EQ(BasePopup::Stack().size(), 2u);
}

TEST_F(SettingsPopupTest, TheLinksOpenTheirPagesOneEach) {
  Tap(popup->_termsButton);
  Tap(popup->_privacyButton);
  // Comparing the whole list checks the order and also that each tap opened exactly one link.
  EXPECT_EQ(opened, (std::vector<std::string>{TermsContainer::Terms, TermsContainer::PrivacyPolicy}));
  EXPECT_NE(TermsContainer::Terms, TermsContainer::PrivacyPolicy);
}

// Run in both builds: a player's build neither shows the button nor opens the menu.
TEST_F(SettingsPopupTest, TheDebugButtonIsThereOnlyInABuildWithTheDebugMenu) {
  ASSERT_NE(popup->_debugButton.Get(), nullptr);
  // The button exists in the template in every build; only whether it is active depends on the
  // debug menu.
  EXPECT_EQ(popup->_debugButton->gameObject()->activeSelf(), DebugPopup::IsAvailable());
  Tarnwick::UI::PopupManager::Open<SettingsPopup>();
  Seconds(0.5f);
  // The tap calls the handler even when the button is inactive, so without the debug menu the
  // handler itself must refuse to open the popup.
  Tap(popup->_debugButton);
  Seconds(0.5f);
  EXPECT_EQ(OnTop(Type::Of<DebugPopup>()), DebugPopup::IsAvailable());
}

}  // namespace
