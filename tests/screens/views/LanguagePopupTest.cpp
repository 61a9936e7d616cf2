/*
 * Loads the language popup from its real template and checks that its buttons, the stored setting
 * and the change event agree. The expected languages come from the header of the game's own
 * localization CSV, so the popup is compared with the table and not with a list kept here. SetUp
 * collects the buttons and starts recording language changes; the tests then click a button or set
 * the language directly, and read the sprites, settings and preferences back.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "ScreensFixture.h"
#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/SlicedSprite.h"
#include "screens/language/LanguageButton.h"
#include "text/component/Text.h"
#include "text/localization/LocalizedTexts.h"

using engine::SystemLanguage;
using Tarnwick::Localization::LocalizedTexts;
using Tarnwick::UI::BasePopup;

namespace {

// The language columns of the shipped table: every header after "Note" and "Key".
std::vector<std::string> TableLanguages() {
  std::ifstream in(std::string(RR_ASSETS_DIR) + "/Localization/Localization.csv");
  std::string header;
  std::getline(in, header);
  std::vector<std::string> columns;
  std::stringstream cells(header);
  // The split is on bare commas, with no quoting. With Windows line ends getline leaves a '\r' on
  // the last cell, so it is cut off; otherwise the last language would not equal its name.
  for (std::string cell; std::getline(cells, cell, ',');) {
    if (!cell.empty() && cell.back() == '\r') cell.pop_back();
    columns.push_back(cell);
  }
  // The header needs at least the two leading columns, or begin() + 2 would pass the end.
  // Note,Key,English,German gives {English, German}.
  return {columns.begin() + 2, columns.end()};
}

class LanguagePopupTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    popup = LoadLanguagePopup();
    ASSERT_NE(popup, nullptr);
    buttons = popup->gameObject()->GetComponentsInChildren<LanguageButton>(true);
    // The handler captures this fixture, so TearDown has to clear the event before the fixture is
    // destroyed.
    LocalizedTexts::ChangeLanguage.Add([this](SystemLanguage l) { changes.push_back(l); });
  }
  void TearDown() override {
    LocalizedTexts::ChangeLanguage.Clear();
    ScreensTest::TearDown();
  }

  // Gives null when no button has the language; Click uses the result without a check, so pass a
  // language that the popup offers.
  LanguageButton* ButtonFor(SystemLanguage language) {
    for (LanguageButton* b : buttons)
      if (b->_language == language) return b;
    return nullptr;
  }
  static std::string SpriteOf(LanguageButton* b) { return b->Button()->SlicedSprite()->spriteName(); }
  // Only the current language's button is green.
  void ExpectColoursFor(SystemLanguage current) {
    for (LanguageButton* b : buttons)
      EXPECT_EQ(SpriteOf(b), b->_language == current ? "Buttons/Green" : "Buttons/Blue")
          << b->gameObject()->name();
  }
  void Click(LanguageButton* b) { b->Button()->OnClick(Tarnwick::UI::InputTouch()); }

  LanguagePopup* popup = nullptr;
  std::vector<LanguageButton*> buttons;
  std::vector<SystemLanguage> changes;
};

TEST_F(LanguagePopupTest, TheTemplateLoadsCleanlyWithOneButtonPerLanguageOfTheTable) {
  EXPECT_EQ(log.Errors(), 0);
  ASSERT_FALSE(BasePopup::TypePath.empty());
  EXPECT_EQ(BasePopup::TypePath[0].second, "UI/Popup/LanguagePopup");
  EXPECT_EQ(popup->gameObject()->scene()->name(), "Popup");

  std::vector<std::string> languages = TableLanguages();
  ASSERT_EQ(buttons.size(), languages.size());
  // Order counts too: button i, in the order the hierarchy search returns it, must carry the
  // language of column i.
  for (size_t i = 0; i < languages.size(); ++i) {
    SCOPED_TRACE(languages[i]);
    EXPECT_EQ(engine::SystemLanguageName(buttons[i]->_language), languages[i]);
    ASSERT_NE(buttons[i]->Button(), nullptr);
    auto* label = buttons[i]->gameObject()->GetComponentInChildren<Tarnwick::UI::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->Value().empty());
  }
  ExpectColoursFor(SystemLanguage::English);
}

TEST_F(LanguagePopupTest, AClickPicksTheLanguageAndEveryButtonRecolours) {
  Click(ButtonFor(SystemLanguage::German));
  EXPECT_EQ(Settings::Language(), SystemLanguage::German);
  // The list holds one entry, so the click must announce the change once and no more.
  EXPECT_EQ(changes, std::vector<SystemLanguage>{SystemLanguage::German});
  ExpectColoursFor(SystemLanguage::German);

  Click(ButtonFor(SystemLanguage::ChineseTraditional));
  EXPECT_EQ(Settings::Language(), SystemLanguage::ChineseTraditional);
  ExpectColoursFor(SystemLanguage::ChineseTraditional);
  // The choice is kept for the next start.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LocalizedTexts::kLanguagePreference, -1),
            static_cast<int>(SystemLanguage::ChineseTraditional));
}

TEST_F(LanguagePopupTest, AClickOnTheCurrentLanguageChangesAndWritesNothing) {
  // The start-up choice is saved by now; from here the preference file must not be touched.
  app.Step();
  const std::string prefs = engine::PlayerPrefs::FilePath();
  struct stat before {};
  ASSERT_EQ(stat(prefs.c_str(), &before), 0) << prefs;
  const std::string saved = engine::File::ReadAllText(prefs).value_or("");

  Click(ButtonFor(SystemLanguage::English));
  app.Step();  // a change would be flushed at the end of this frame

  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Settings::Language(), SystemLanguage::English);
  ExpectColoursFor(SystemLanguage::English);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LocalizedTexts::kLanguagePreference, -1),
            static_cast<int>(SystemLanguage::English));
  struct stat after {};
  ASSERT_EQ(stat(prefs.c_str(), &after), 0);
  // Equal contents alone would not show a rewrite of the same bytes; a file replaced by a new one
  // gets another inode number.
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was rewritten";
  EXPECT_EQ(engine::File::ReadAllText(prefs).value_or(""), saved);
}

TEST_F(LanguagePopupTest, ALanguageChangedElsewhereRecoloursTheButtonsAndTheTitleFollows) {
  Tarnwick::UI::PopupManager::Open<LanguagePopup>();
  Seconds(0.4f);
  Settings::SetLanguage(SystemLanguage::Russian);
  // No frame runs between the change and this check, so the buttons have to recolour within the
  // SetLanguage call.
  ExpectColoursFor(SystemLanguage::Russian);
  auto* title = popup->gameObject()->transform()->Find("Container/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<Tarnwick::UI::Text>()->Value(), "Настройки");
}

}  // namespace
