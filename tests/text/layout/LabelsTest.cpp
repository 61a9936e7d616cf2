// Localized labels: keys into the shipped table, language changes, fonts per language.
#include <gtest/gtest.h>

#include "TextTestFont.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "text/component/Text.h"
#include "text/labels/FontChanger.h"
#include "text/labels/LocalizationRules.h"
#include "text/labels/TextLocalizer.h"
#include "text/localization/LocalizedTexts.h"

using engine::SystemLanguage;
using Tarnwick::Localization::LocalizedTexts;
using Tarnwick::UI::FontChanger;
using Tarnwick::UI::LocalizationRules;
using Tarnwick::UI::Text;
using Tarnwick::UI::TextLocalizer;
using text_test::FixedFont;
using text_test::TextFixture;

namespace {

// Adds a second font and a set of rules on top of the base fixture's font. The rules and the
// current language are shared by all labels in the process, so SetUp fixes both and TearDown drops
// the rules.
class Labels : public TextFixture {
 protected:
  void SetUp() override {
    TextFixture::SetUp();
    russianFont = std::make_shared<FixedFont>("Cyrillic");
    // The new font goes after the base fixture's font, which therefore stays the first available
    // one and serves as the default.
    data().Fonts.push_back(russianFont);
    data().Materials.push_back(std::make_shared<Tarnwick::UI::MaterialData>(
        russianFont, engine::gfx::Material::Create(engine::gfx::Shader::kUnlit)));
    auto rules = std::make_shared<LocalizationRules>();
    // Russian is listed twice on purpose, to show that order decides. English has no rule, so it
    // exercises the default font.
    rules->Rules = {{SystemLanguage::Russian, russianFont}, {SystemLanguage::Russian, font}};
    LocalizationRules::SetInstance(rules);
    // Tests end in Russian or another language, so the start language is set again here, once the
    // rules are in place.
    LocalizedTexts::SetLanguage(SystemLanguage::English);
  }
  void TearDown() override {
    // Clearing the instance makes the next Instance() call build a new one, so these test rules do
    // not leak into later tests.
    LocalizationRules::SetInstance(nullptr);
    TextFixture::TearDown();
  }
  // An object with a text and a localizer for key; the localizer is enabled at once.
  TextLocalizer* Label(const std::string& key, const std::string& name = "Label") {
    Text* text = MakeText("authored", {100, 100}, name);
    auto* localizer = text->gameObject()->AddComponent<TextLocalizer>();
    // The key is set while the localizer is off, so that enabling it is the step that looks the
    // key up. Enabled with no key, it would leave the authored text alone and still set the font.
    localizer->SetEnabled(false);
    localizer->SetKey(key);
    localizer->SetEnabled(true);
    return localizer;
  }
  std::shared_ptr<FixedFont> russianFont;
};

TEST_F(Labels, ShowTheKeyInTheCurrentLanguageAndFollowChanges) {
  TextLocalizer* play = Label("buttons_play");
  EXPECT_EQ(play->GetText(), "Play");
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(play->GetText(), "Играть");
  EXPECT_EQ(play->TextMesh()->Font(), russianFont);  // the first rule for the language wins
  LocalizedTexts::SetLanguage(SystemLanguage::English);
  EXPECT_EQ(play->TextMesh()->Font(), font);  // no rule: the default, the first available font
  EXPECT_EQ(LocalizationRules::Instance().DefaultFont, font);
}

TEST_F(Labels, AMissingKeyIsLoggedAndNeverStopsTheOtherLabels) {
  testing_support::LogCapture log;
  TextLocalizer* bad = Label("buttons_nope", "BadLabel");
  TextLocalizer* good = Label("buttons_play");
  EXPECT_TRUE(log.Has("[BadLabel] key not found."));
  EXPECT_EQ(bad->GetText(), "authored");
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(good->GetText(), "Играть");
  EXPECT_EQ(bad->GetText(), "authored");
  // One message comes from enabling the label and one from the language change, so a failed key is
  // tried again rather than remembered.
  EXPECT_EQ(log.Count("[BadLabel] key not found."), 2);
}

TEST_F(Labels, AnEmptyKeyWritesNothingButStillSetsTheFont) {
  // The language is changed before the label exists, so the font can only come from enabling it,
  // not from a change notice.
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  TextLocalizer* label = Label("");
  EXPECT_EQ(label->GetText(), "authored");
  EXPECT_EQ(label->TextMesh()->Font(), russianFont);
}

TEST_F(Labels, ADisabledLabelCatchesUpWhenEnabledAgain) {
  TextLocalizer* play = Label("buttons_play");
  play->SetEnabled(false);
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  // While disabled, the label misses the change and keeps its English text.
  EXPECT_EQ(play->GetText(), "Play");
  play->SetEnabled(true);
  EXPECT_EQ(play->GetText(), "Играть");
}

TEST_F(Labels, FontChangerGivesChineseSingleSpacingAndRestoresTheAuthoredOne) {
  Text* text = MakeText("x");
  // The spacing is set before the component is added, so 1.6 is the authored value it has to bring
  // back.
  text->SetLineSpacing(1.6f);
  text->gameObject()->AddComponent<FontChanger>();
  LocalizedTexts::SetLanguage(SystemLanguage::Chinese);
  EXPECT_FLOAT_EQ(text->LineSpacing(), 1);
  LocalizedTexts::SetLanguage(SystemLanguage::ChineseSimplified);
  // Only the plain Chinese value gets single spacing here; ChineseSimplified returns to 1.6.
  EXPECT_FLOAT_EQ(text->LineSpacing(), 1.6f);
  LocalizedTexts::SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(text->Font(), russianFont);
}

TEST(LocalizationRulesAsset, TheShippedRulesNameShippedFontsAndAMissingAssetIsEmpty) {
  testing_support::HeadlessApp app;
  // The capture starts before the first Instance() call, so errors raised while loading the
  // shipped rules are counted.
  testing_support::LogCapture log;
  auto& rules = LocalizationRules::Instance();
  EXPECT_EQ(log.Errors(), 0);
  ASSERT_NE(rules.DefaultFont, nullptr);
  EXPECT_EQ(rules.DefaultFont->name(), "DejaVuSans");
  EXPECT_EQ(LocalizationRules::GetFont(SystemLanguage::German)->name(), "DejaVuSansCondensed");
  // Korean gets the very same font object as the default, whereas German gets a condensed one.
  EXPECT_EQ(LocalizationRules::GetFont(SystemLanguage::Korean), rules.DefaultFont);

  // The loaded rules are dropped before the root moves; otherwise Instance() would go on returning
  // them and never look in the empty directory.
  LocalizationRules::SetInstance(nullptr);
  engine::Resources::SetRoot(app.dataDir());  // nothing there
  LocalizationRules::Instance();
  EXPECT_TRUE(log.Has("Created new LocalizationRules"));
  EXPECT_TRUE(LocalizationRules::Instance().Rules.empty());
}

}  // namespace
