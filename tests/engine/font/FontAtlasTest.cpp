#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "support/TestSupport.h"

namespace {

using engine::CharacterInfo;
using engine::Font;
using engine::FontOptions;

const std::string kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::u32string kAlphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Counts the global notices and how deeply they nest.
class NoticeCounter {
 public:
  NoticeCounter() {
    sub_ = Font::TextureRebuilt.Add([this](Font* f) {
      ++count;
      fonts.push_back(f);
      ++depth_;
      maxDepth = std::max(maxDepth, depth_);
      if (onNotice) onNotice(f);
      --depth_;
    });
  }
  ~NoticeCounter() { Font::TextureRebuilt.Remove(sub_); }
  int count = 0;
  int maxDepth = 0;
  std::vector<Font*> fonts;
  std::function<void(Font*)> onNotice;

 private:
  engine::Subscription sub_;
  int depth_ = 0;
};

std::unique_ptr<Font> SmallAtlasFont(int atlasSize, int maxAtlasSize) {
  FontOptions options;
  options.atlasSize = atlasSize;
  options.maxAtlasSize = maxAtlasSize;
  return Font::Load(kRegular, options);
}

// The atlas bytes a record's texture coordinates cover.
std::vector<uint8_t> Covered(const Font& font, const CharacterInfo& info) {
  const auto& a = font.atlas();
  const int x0 = static_cast<int>(info.uvTopLeft.x * static_cast<float>(a.width()) + 0.5f);
  const int y0 = static_cast<int>(info.uvTopLeft.y * static_cast<float>(a.height()) + 0.5f);
  const int x1 = static_cast<int>(info.uvBottomRight.x * static_cast<float>(a.width()) + 0.5f);
  const int y1 = static_cast<int>(info.uvBottomRight.y * static_cast<float>(a.height()) + 0.5f);
  std::vector<uint8_t> out;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) out.push_back(a.pixels()[static_cast<size_t>(y * a.width() + x)]);
  }
  return out;
}

TEST(FontAtlas, GrowthRaisesOneNoticeAndKeepsEarlierGlyphs) {
  auto font = SmallAtlasFont(32, 4096);
  ASSERT_TRUE(font);
  font->RequestCharactersInTexture(U"Q", 24);
  CharacterInfo before;
  ASSERT_TRUE(font->GetCharacterInfo(U'Q', before, 24));
  const std::vector<uint8_t> pixelsBefore = Covered(*font, before);
  const int widthBefore = font->atlas().width();
  const auto versionBefore = font->atlas().version();

  NoticeCounter notices;
  CharacterInfo insideNotice;
  bool foundInside = false;
  notices.onNotice = [&](Font* f) { foundInside = f->GetCharacterInfo(U'Q', insideNotice, 24); };
  font->RequestCharactersInTexture(kAlphabet, 24);  // far more than 32 × 32 holds: several doublings

  EXPECT_EQ(notices.count, 1);
  ASSERT_EQ(notices.fonts.size(), 1u);
  EXPECT_EQ(notices.fonts[0], font.get());
  EXPECT_GT(font->atlas().width(), widthBefore);
  EXPECT_NE(font->atlas().version(), versionBefore);
  // The notice comes after the atlas is complete: the new glyphs are already there.
  ASSERT_TRUE(foundInside);

  CharacterInfo after;
  ASSERT_TRUE(font->GetCharacterInfo(U'Q', after, 24));
  EXPECT_EQ(insideNotice.uvTopLeft, after.uvTopLeft);
  // Same pixels, read through recomputed coordinates.
  EXPECT_NE(after.uvBottomRight, before.uvBottomRight);
  EXPECT_EQ(Covered(*font, after), pixelsBefore);
  EXPECT_FLOAT_EQ(after.uvBottomRight.x * static_cast<float>(font->atlas().width()),
                  before.uvBottomRight.x * static_cast<float>(widthBefore));
  EXPECT_EQ(after.minX, before.minX);
  EXPECT_EQ(after.advance, before.advance);

  // Asking again for glyphs that are there changes nothing and tells no one.
  const auto versionNow = font->atlas().version();
  font->RequestCharactersInTexture(kAlphabet, 24);
  EXPECT_EQ(notices.count, 1);
  EXPECT_EQ(font->atlas().version(), versionNow);
}

TEST(FontAtlas, RequestsInsideTheNoticeAreServedAfterIt) {
  auto font = SmallAtlasFont(32, 4096);
  NoticeCounter notices;
  bool zInside = true;
  notices.onNotice = [&](Font* f) {
    if (notices.count != 1) return;
    // A text re-fetching its glyphs asks for new ones too, and for enough to grow again.
    f->RequestCharactersInTexture(U"Ж", 24);
    f->RequestCharactersInTexture(kAlphabet, 60);
    CharacterInfo info;
    zInside = f->GetCharacterInfo(U'Ж', info, 24);
  };
  font->RequestCharactersInTexture(U"ABCDEFGH", 24);
  EXPECT_FALSE(zInside) << "a request inside the notice must not be served inside it";
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(U'Ж', info, 24));
  EXPECT_TRUE(font->GetCharacterInfo(U'z', info, 60));
  // The deferred requests grew the atlas again: one more notice, raised after the first ended.
  EXPECT_EQ(notices.count, 2);
  EXPECT_EQ(notices.maxDepth, 1);
}

TEST(FontAtlas, FullAtlasStartsOverAndTellsTextsToRefetch) {
  testing_support::LogCapture log;
  auto font = SmallAtlasFont(64, 64);
  font->RequestCharactersInTexture(U"ABCDEFGHIJKL", 20);
  NoticeCounter notices;
  // A text showing "AB" asks for its glyphs again whenever the atlas is rebuilt.
  bool abInFirstNotice = true;
  notices.onNotice = [&](Font* f) {
    CharacterInfo info;
    if (notices.count == 1) abInFirstNotice = f->GetCharacterInfo(U'A', info, 20);
    f->RequestCharactersInTexture(U"AB", 20);
  };
  font->RequestCharactersInTexture(U"0123456789", 20);

  EXPECT_EQ(font->atlas().width(), 64);
  EXPECT_FALSE(log.Has("glyph atlas is full")) << "the fixture must fit once started over";
  EXPECT_FALSE(abInFirstNotice) << "the atlas started over with only the new request";
  // The refill after the first notice is announced once more, and then it settles.
  EXPECT_EQ(notices.count, 2);
  EXPECT_EQ(notices.maxDepth, 1);
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(U'A', info, 20));
  EXPECT_TRUE(font->GetCharacterInfo(U'B', info, 20));
  EXPECT_FALSE(font->GetCharacterInfo(U'D', info, 20)) << "no longer shown, so dropped";
  EXPECT_TRUE(font->GetCharacterInfo(U'0', info, 20));
}

TEST(FontAtlas, GlyphLargerThanTheLargestAtlasIsSkippedWithAWarning) {
  testing_support::LogCapture log;
  auto font = SmallAtlasFont(32, 64);
  NoticeCounter notices;
  font->RequestCharactersInTexture(U"W", 200);
  CharacterInfo info;
  EXPECT_FALSE(font->GetCharacterInfo(U'W', info, 200));
  EXPECT_TRUE(log.Has("glyph atlas is full"));
  EXPECT_LE(notices.count, 1);
  // Smaller glyphs still go in.
  font->RequestCharactersInTexture(U"W", 20);
  EXPECT_TRUE(font->GetCharacterInfo(U'W', info, 20));
}

TEST(FontAtlas, FontDestroyedDuringTheNoticeIsNotServed) {
  auto first = SmallAtlasFont(32, 4096);
  auto second = SmallAtlasFont(32, 4096);
  NoticeCounter notices;
  notices.onNotice = [&](Font* f) {
    if (f != first.get() || !second) return;
    second->RequestCharactersInTexture(kAlphabet, 40);  // deferred...
    second.reset();                                     // ...and its font gone before it is served
  };
  first->RequestCharactersInTexture(kAlphabet, 24);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(notices.count, 1);
}

TEST(FontAtlas, HandlerThatThrowsDoesNotWedgeTheNotice) {
  testing_support::LogCapture log;
  auto font = SmallAtlasFont(32, 4096);
  NoticeCounter notices;
  notices.onNotice = [](Font*) { throw std::runtime_error("boom"); };
  font->RequestCharactersInTexture(U"ABCDEFGH", 24);
  notices.onNotice = nullptr;
  // Outside a notice again: a request is served at once.
  font->RequestCharactersInTexture(U"Ж", 24);
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(U'Ж', info, 24));
}

}  // namespace
