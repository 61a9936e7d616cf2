/*
 * Checks textures in memory, without any device: PNG decoding and encoding, size limits, pixel
 * edits and the version numbers that tell a backend about changes. Row 0 is the bottom row while a
 * PNG stores its top row first, so loading and saving both turn the rows over. Loading and
 * creation answer bad input with null or false, and a failed load leaves the texture as it was.
 */
#include <gtest/gtest.h>

#include "engine/File.h"
#include "engine/gfx/Texture.h"
#include "support/TestSupport.h"

using engine::Color32;
using engine::gfx::Texture;
using engine::gfx::TextureFormat;

namespace {

const std::string kData = RR_TEST_DATA_DIR;

TEST(TextureLoad, FixtureDecodesWithBottomRowFirst) {
  auto tex = Texture::LoadPNG(kData + "/rgba_3x2.png");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);
  // The file's top row (red, green, blue) is row 1 here; its bottom row is row 0.
  EXPECT_EQ(tex->GetPixel(0, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(tex->GetPixel(1, 1), Color32(0, 255, 0, 255));
  EXPECT_EQ(tex->GetPixel(2, 1), Color32(0, 0, 255, 255));
  EXPECT_EQ(tex->GetPixel(0, 0), Color32(255, 255, 255, 255));
  EXPECT_EQ(tex->GetPixel(1, 0), Color32(0, 0, 0, 128));
  // A fully transparent pixel keeps its colour: decoding that multiplied colour by alpha would
  // give 0, 0, 0.
  EXPECT_EQ(tex->GetPixel(2, 0), Color32(10, 20, 30, 0));
}

TEST(TextureLoad, MissingOrUnreadableFileGivesNullAndAnError) {
  for (const std::string name : {"/no_such_file.png", "/not_an_image.png"}) {
    // A new capture for each name, so the single error expected belongs to that file alone.
    testing_support::LogCapture log;
    EXPECT_EQ(Texture::LoadPNG(kData + name), nullptr) << name;
    EXPECT_EQ(log.Errors(), 1) << name;
    EXPECT_TRUE(log.Has(name)) << "the error names the file";
  }
}

TEST(TextureLoad, TruncatedPngIsRejectedAndLoadImageKeepsTheOldContent) {
  auto bytes = engine::File::ReadAllBytes(kData + "/rgba_3x2.png");
  ASSERT_TRUE(bytes);
  // The first half still begins as a PNG does, so checking the signature alone would let it
  // through.
  std::vector<uint8_t> truncated(bytes->begin(), bytes->begin() + bytes->size() / 2);
  testing_support::LogCapture log;
  EXPECT_EQ(Texture::DecodePNG(truncated.data(), truncated.size(), "cut"), nullptr);

  auto tex = Texture::Create(1, 1);
  tex->SetPixel(0, 0, {1, 2, 3, 4});
  // Size and pixel both survive, so the new content may replace the old only once decoding has
  // succeeded.
  EXPECT_FALSE(tex->LoadImage(truncated));
  EXPECT_EQ(tex->width(), 1);
  EXPECT_EQ(tex->GetPixel(0, 0), Color32(1, 2, 3, 4));
  EXPECT_TRUE(tex->LoadImage(*bytes));
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->GetPixel(2, 1), Color32(0, 0, 255, 255));
}

TEST(TextureCreate, RejectsSizesOutsideTheLimits) {
  struct Case {
    int w, h;
    // kMaxSize itself is allowed, one more is not. The last case guards the arithmetic: 2^30
    // pixels of 4 bytes make 2^32, which wraps to 0 in 32 bits and would look small.
    bool ok;
  } cases[] = {{1, 1, true},   {Texture::kMaxSize, 2, true},      {0, 4, false},
               {4, -1, false}, {Texture::kMaxSize + 1, 1, false}, {1, 1 << 30, false}};
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    auto tex = Texture::Create(c.w, c.h);
    EXPECT_EQ(tex != nullptr, c.ok) << c.w << "x" << c.h;
    EXPECT_EQ(log.Errors(), c.ok ? 0 : 1) << c.w << "x" << c.h;
  }
}

TEST(TexturePixels, StartClearAndEditsStayInside) {
  auto tex = Texture::Create(2, 2);
  EXPECT_EQ(tex->GetPixel(1, 1), Color32(0, 0, 0, 0));
  tex->SetPixel(1, 0, {9, 8, 7, 6});
  tex->SetPixel(2, 0, {255, 255, 255, 255});  // outside: ignored, not wrapped into the next row
  // As a flat index this would be 1 * 2 - 1 = 1, the pixel (1, 0) just set, so a missing check on
  // x would overwrite it.
  tex->SetPixel(-1, 1, {255, 255, 255, 255});
  EXPECT_EQ(tex->GetPixels32(),
            (std::vector<Color32>{{0, 0, 0, 0}, {9, 8, 7, 6}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  // x 5 becomes 1 and y -3 becomes 0, so the read gives the pixel set at (1, 0). Writes outside
  // are dropped, reads are not.
  EXPECT_EQ(tex->GetPixel(5, -3), Color32(9, 8, 7, 6)) << "reads clamp to the edge";
}

TEST(TexturePixels, SetPixels32NeedsTheExactCount) {
  auto tex = Texture::Create(2, 1);
  testing_support::LogCapture log;
  EXPECT_FALSE(tex->SetPixels32({{1, 1, 1, 1}}));
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(tex->SetPixels32({{1, 1, 1, 1}, {2, 2, 2, 2}}));
  EXPECT_EQ(tex->GetPixel(1, 0), Color32(2, 2, 2, 2));
}

TEST(TexturePixels, Rgb24IsAlwaysOpaque) {
  auto tex = Texture::Create(2, 1, TextureFormat::RGB24);
  // Unlike the default format, whose new pixels have alpha 0, a format without alpha reads as
  // opaque from the start.
  EXPECT_EQ(tex->GetPixel(0, 0).a, 255);
  tex->SetPixel(0, 0, {1, 2, 3, 0});
  tex->SetPixels32({{1, 2, 3, 0}, {4, 5, 6, 7}});
  // The alphas passed in, 0 and 7, are both lost and read back as 255.
  EXPECT_EQ(tex->GetPixel(0, 0), Color32(1, 2, 3, 255));
  EXPECT_EQ(tex->GetPixel(1, 0), Color32(4, 5, 6, 255));
}

TEST(TexturePixels, ApplyAndSamplerChangesAreVisibleToBackends) {
  auto tex = Texture::Create(1, 1);
  // Two numbers, so that a new filter mode can be told apart from new pixels. The checks ask only
  // that a number differs, not by how much it moved.
  uint32_t content = tex->contentVersion(), sampler = tex->samplerVersion();
  tex->SetPixel(0, 0, {1, 1, 1, 1});
  EXPECT_EQ(tex->contentVersion(), content) << "edits wait for Apply";
  tex->Apply();
  EXPECT_NE(tex->contentVersion(), content);
  tex->set_filterMode(engine::gfx::FilterMode::Point);
  EXPECT_NE(tex->samplerVersion(), sampler);
}

TEST(TexturePng, EncodeRoundTripsBothFormats) {
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    auto tex = Texture::Create(3, 2, format);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) tex->SetPixel(x, y, Color32(x * 80, y * 200, 7, 60 + x + y));
    // Red depends on x and green on y, so swapped rows or columns would show. In RGB24 the alphas
    // from 60 to 63 are dropped when set, and both sides of the comparison read 255.
    std::vector<uint8_t> png = tex->EncodeToPNG();
    auto back = Texture::DecodePNG(png.data(), png.size(), "round trip");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixels32(), tex->GetPixels32());
  }
}

TEST(TexturePng, SaveWritesAFileThatLoadsBack) {
  testing_support::TempDir dir;
  auto tex = Texture::Create(2, 2);
  tex->SetPixel(0, 1, {200, 100, 50, 255});
  // Nothing here creates the folder sub, so SaveToPNG has to do it.
  ASSERT_TRUE(tex->SaveToPNG(dir / "sub/out.png"));
  auto back = Texture::LoadPNG(dir / "sub/out.png");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetPixel(0, 1), Color32(200, 100, 50, 255));
}

}  // namespace
