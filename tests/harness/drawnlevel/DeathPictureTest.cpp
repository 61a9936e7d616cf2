// The death picture of a real level drawn on offscreen OpenGL: the level camera's view
// with the run's frame and labels, kept in the run record, and shared as a PNG in the
// cache folder. RR_KEEP_SHOTS=DIR keeps the shared picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/run/TemporarySaver.h"
#include "harness/LevelHarness.h"
#include "platform/social/ScreenshotManager.h"
#include "platform/social/SocialManager.h"
#include "support/CharacterCatalogue.h"
#include "support/TestSupport.h"
#include "text/component/Text.h"

namespace {

class RecordingSheet final : public IShareSheet {
 public:
  std::string file;
  void Share(const std::string& f, const std::string&) override { file = f; }
};

TEST(DeathPicture, ADeathOnLevelOneKeepsTheLevelsPictureAndSharesItAsAFile) {
  testing_support::HeadlessApp app{""};
  if (!engine::RenderSystem::UseOffscreenGL(LevelHarness::kShotWidth, LevelHarness::kShotHeight))
    GTEST_SKIP() << "no OpenGL here";
  engine::RenderSystem::SetDrawing(true);

  // A character with no life to spend: the first death ends the run and takes its picture.
  testing_support::CharacterCatalogue().Install();

  LevelHarness::Options options;
  options.level = 1;
  options.timeoutSeconds = 300;
  ASSERT_EQ(LevelHarness::Play(options).end, RunOutcome::End::Died);
  ASSERT_NE(ScreenshotManager::Instance(), nullptr) << "the level camera carries the overlay";
  // The labels have a font to draw with and say what the run did.
  ScreenshotManager* manager = ScreenshotManager::Instance();
  for (auto* label : {manager->_levelLabel.Get(), manager->_percentLabel.Get(), manager->_attemptsLabel.Get(),
                      manager->_starsLabel.Get()}) {
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->Value().empty());
    EXPECT_GT(label->TextSize().x, 0) << label->Value();
  }
  EXPECT_NE(manager->_levelLabel->Value().find('1'), std::string::npos);

  std::shared_ptr<engine::gfx::Texture> picture = TemporarySaver::Instance().Screenshot;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), LevelHarness::kShotWidth);
  EXPECT_EQ(picture->height(), LevelHarness::kShotHeight);
  // Not a blank picture: the level and its frame are in it.
  int lit = 0;
  for (const engine::Color32& c : picture->GetPixels32()) lit += c.r + c.g + c.b > 120;
  EXPECT_GT(lit, static_cast<int>(picture->GetPixels32().size() / 50));

  testing_support::TempDir cache;
  SocialManager::SetCacheFolderForTests(cache.path());
  auto sheet = std::make_shared<RecordingSheet>();
  SocialManager::SetShareSheet(sheet);
  ASSERT_TRUE(SocialManager::Sharing(picture, [] {}));
  EXPECT_EQ(sheet->file, cache / "shared img.png");
  auto back = engine::gfx::Texture::LoadPNG(sheet->file);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetPixel(10, 10), picture->GetPixel(10, 10));
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(sheet->file, std::string(keep) + "/shared-picture.png",
                               std::filesystem::copy_options::overwrite_existing);
  SocialManager::SetCacheFolderForTests("");
  SocialManager::ResetForTests();
  testing_support::CharacterCatalogue::Uninstall();
  engine::RenderSystem::Shutdown();
}

}  // namespace
