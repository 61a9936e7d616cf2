// The shipped text configuration and the component's template fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TextTestFont.h"
#include "engine/Template.h"
#include "text/component/RecordLinks.h"
#include "text/component/Text.h"
#include "text/component/TextData.h"
#include "text/labels/TextLocalizer.h"

using Tarnwick::UI::RecordLinks;
using Tarnwick::UI::Text;
using Tarnwick::UI::TextData;
using text_test::TextFixture;

namespace {

TEST(TextDataAsset, TheShippedConfigurationLoadsWhole) {
  testing_support::HeadlessApp app;
  // The capture has to exist before Instance() is called, so that errors logged while the
  // configuration loads are counted.
  testing_support::LogCapture log;
  TextData& data = TextData::Instance();
  EXPECT_EQ(log.Errors(), 0);
  ASSERT_EQ(data.Fonts.size(), 3u);
  EXPECT_EQ(data.Fonts[0]->name(), "DejaVuSans");
  EXPECT_EQ(data.Fonts[2]->name(), "NotoSansCJK-Regular");
  EXPECT_EQ(Text::GetMaterialList(data.Fonts[0]).size(), 1u);
  for (const char* name : {"Coin", "Star", "Video"}) {
    auto it = std::find_if(data.Quads.begin(), data.Quads.end(), [&](auto& q) { return q->Name == name; });
    ASSERT_NE(it, data.Quads.end()) << name;
    // The sprite is not read from the record but looked up through RecordLinks by the record's raw
    // pointer, so a record can exist with no sprite linked. The check therefore covers both.
    ASSERT_NE(RecordLinks::GetSprite(it->get()), nullptr) << name;
  }
  ASSERT_NE(data.FindGradient("Fire"), nullptr);
  EXPECT_NE(RecordLinks::GetGradient(data.FindGradient("Fire").get()), nullptr);
}

TEST(TextDataAsset, ABadEntryIsLoggedWithItsPlaceAndTheRestLoads) {
  testing_support::HeadlessApp app;
  testing_support::LogCapture log;
  // The second argument is a label for log messages. Bad entries are reported as that label plus a
  // JSON path with a zero-based index, such as "test.json: /Colors/1" for the second colour.
  auto data = TextData::FromJson(nlohmann::json::parse(R"({
    "Fonts": [ { "Path": "/nowhere/Missing.ttf" } ],
    "Colors": [ { "Name": "ok", "Color": "#FF000080" }, { "Name": "bad", "Color": "#12" } ],
    "Quads": [ { "Name": "NoPicture", "Texture": "Text/Sprites/Nope" }, { "Name": "Plain" } ],
    "Gradients": "not a list"
  })"),
                                 "test.json");
  EXPECT_TRUE(data->Fonts.empty());
  ASSERT_EQ(data->Colors.size(), 1u);
  // The last two hex digits are alpha: 0x80 is 128. The comparison is made in 8-bit channels to
  // avoid float rounding.
  EXPECT_EQ(engine::Color32(data->Colors[0]->Color), engine::Color32(255, 0, 0, 128));
  // "NoPicture" is dropped because the texture it names can't be found, whereas "Plain" names no
  // picture at all and is kept.
  ASSERT_EQ(data->Quads.size(), 1u);
  EXPECT_TRUE(log.Has("test.json: /Colors/1"));
  EXPECT_TRUE(log.Has("test.json: /Quads/0"));
  EXPECT_TRUE(log.Has("test.json: /Gradients is not a list"));
  // Without the asset an empty configuration is used, silently.
  TextData::SetInstance(nullptr);
  // The root has to move to a folder without the asset before Instance() is called again, since
  // resetting the instance makes the next call look for the configuration anew.
  engine::Resources::SetRoot(app.dataDir());
  // The bad entries above have already logged messages, so silence is measured as no growth in the
  // log and not as an empty log.
  int before = static_cast<int>(log.entries().size());
  EXPECT_TRUE(TextData::Instance().Fonts.empty());
  EXPECT_EQ(static_cast<int>(log.entries().size()), before);
}

TEST(TextDataAsset, QuadsCanNameASpriteOfASpriteCollection) {
  testing_support::HeadlessApp app;
  testing_support::TempDir root;
  std::filesystem::create_directories(root / "Sprites");
  // The picture is copied under another name, so "Coin" can only be found through the sprite list
  // in Icons.json and not through a file name.
  std::filesystem::copy_file(std::string(RR_ASSETS_DIR) + "/Text/Sprites/Coin.png",
                             root / "Sprites/Icons.png");
  std::ofstream(root / "Sprites/Icons.json")
      << R"({ "texture": "Icons.png", "pixelsPerUnit": 64, "sprites": [ { "name": "Coin", "rect": [0, 0, 64, 64] } ] })";
  // Collection paths such as "Sprites/Icons" are resolved against this root, so it must be set
  // before FromJson runs.
  engine::Resources::SetRoot(root.path());
  testing_support::LogCapture log;
  auto data = TextData::FromJson(nlohmann::json::parse(R"({ "Quads": [
    { "Name": "Coin", "Collection": "Sprites/Icons", "Sprite": "Coin" },
    { "Name": "Gem", "Collection": "Sprites/Icons", "Sprite": "Gem" } ] })"),
                                 "icons.json");
  // The collection itself loads, but it has no "Gem", so only that quad is dropped.
  ASSERT_EQ(data->Quads.size(), 1u);
  auto sprite = RecordLinks::GetSprite(data->Quads[0].get());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 64);
  EXPECT_TRUE(log.Has("no sprite 'Gem'"));
}

TEST_F(TextFixture, TemplatesSetTheFieldsBeforeTheFirstBuild) {
  std::string error;
  // "_font" is matched by name against the configured fonts; "Fixed" is the default name of the
  // fixture's font.
  auto* object = engine::BuildTemplate(nlohmann::json::parse(R"({
    "name": "Title",
    "components": [
      { "type": "Text", "_text": "Hi", "_font": "Fixed", "_textAnchor": "UpperLeft",
        "_boundary": [3, 1], "_color": "#FF0000", "Outline": true, "_fontStyle": "Bold" },
      { "type": "TextLocalizer", "_key": "buttons_play" }
    ]})"),
                                       "title.json", nullptr, error);
  ASSERT_NE(object, nullptr) << error;
  auto* text = object->GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Font(), font);
  EXPECT_EQ(text->TextAnchor(), Tarnwick::UI::TextAnchor::UpperLeft);
  EXPECT_EQ(text->FontStyle(), engine::FontStyle::Bold);
  // Outline is a plain field that takes effect at a rebuild. Eight copies without a Rebuild() call
  // here show that the template filled the fields before the first build.
  EXPECT_EQ(text->outlineObjects().size(), 8u);
  EXPECT_EQ(object->GetComponent<Tarnwick::UI::TextLocalizer>()->Key(), "buttons_play");

  // An unknown font fails the whole template: the result is null and the reason is in error. This
  // is stricter than loading the configuration, where a bad entry is logged and skipped.
  auto* bad = engine::BuildTemplate(
      nlohmann::json::parse(R"({ "name": "B", "components": [ { "type": "Text", "_font": "Nope" } ] })"),
      "b.json", nullptr, error);
  EXPECT_EQ(bad, nullptr);
  EXPECT_NE(error.find("no font 'Nope'"), std::string::npos) << error;
}

}  // namespace
