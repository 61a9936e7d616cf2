// Sharing the run picture: the file it writes, what an unwritable cache folder stops, the
// once-a-day reward, and the picture itself drawn from a camera with its labels.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SocialFixture.h"
#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "engine/Camera.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteCollection.h"
#include "platform/social/ScreenshotManager.h"
#include "platform/social/SocialManager.h"
#include "support/OffscreenGL.h"
#include "text/component/Text.h"

namespace {

using engine::gfx::Texture;

class RecordingSheet final : public IShareSheet {
 public:
  std::vector<std::string> files;
  std::vector<std::string> texts;
  void Share(const std::string& file, const std::string& text) override {
    files.push_back(file);
    texts.push_back(text);
  }
};

// A 4 x 2 picture: red top row, blue bottom row.
std::shared_ptr<Texture> TwoRows() {
  auto tex = Texture::Create(4, 2, engine::gfx::TextureFormat::RGB24);
  for (int x = 0; x < 4; ++x) {
    tex->SetPixel(x, 1, engine::Color32(255, 0, 0, 255));
    tex->SetPixel(x, 0, engine::Color32(0, 0, 255, 255));
  }
  return tex;
}

class ShareTest : public social_test::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    SocialManager::ResetForTests();
    SocialManager::SetCacheFolderForTests(cache / "rhythm-runner");
    sheet = std::make_shared<RecordingSheet>();
    SocialManager::SetShareSheet(sheet);
    PlatformHooks::Get().DailyDay = [this] { return day; };
    PlatformHooks::Get().ShowMonolog = [this](const std::string&, const std::string& message) {
      messages.push_back(message);
    };
    PlayerData::SetCoins(1000);
  }
  void TearDown() override {
    SocialManager::ResetForTests();
    SocialManager::SetCacheFolderForTests("");
    SocialTest::TearDown();
  }

  testing_support::TempDir cache;
  std::shared_ptr<RecordingSheet> sheet;
  int day = 0;
  std::vector<std::string> messages;
};

TEST_F(ShareTest, ThePictureIsWrittenTopRowFirstAndHandedToTheSheetWithTheStoreLink) {
  ASSERT_TRUE(SocialManager::Sharing(TwoRows(), nullptr));
  const std::string path = cache / "rhythm-runner/shared img.png";
  ASSERT_EQ(sheet->files, std::vector<std::string>{path});
  EXPECT_NE(sheet->texts[0].find(SocialManager::StoreURL), std::string::npos) << sheet->texts[0];

  auto bytes = engine::File::ReadAllBytes(path);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GT(bytes->size(), 8u);
  EXPECT_EQ(std::string(bytes->begin() + 1, bytes->begin() + 4), "PNG");
  auto back = Texture::DecodePNG(bytes->data(), bytes->size(), path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width(), 4);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->GetPixel(0, 1), engine::Color32(255, 0, 0, 255)) << "the top row stays on top";
  EXPECT_EQ(back->GetPixel(0, 0), engine::Color32(0, 0, 255, 255));

  // The next share replaces the file.
  ASSERT_TRUE(SocialManager::Sharing(Texture::Create(2, 2, engine::gfx::TextureFormat::RGB24), nullptr));
  auto second = Texture::LoadPNG(path);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->width(), 2);
}

TEST_F(ShareTest, AnUnwritableCacheFolderStopsTheShareBeforeTheSheetTheEventAndTheReward) {
  // A folder that cannot be made, for any user: its parent is a plain file.
  const std::string blocker = cache / "blocker";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(blocker, "x"));
  SocialManager::SetCacheFolderForTests(blocker + "/rhythm-runner");
  bool rewarded = false;
  EXPECT_FALSE(SocialManager::Sharing(TwoRows(), [&] { rewarded = true; }));
  EXPECT_TRUE(sheet->files.empty());
  EXPECT_EQ(analytics->Count("sharing"), 0);
  EXPECT_EQ(analytics->Count("coins_received"), 0);
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(PlayerData::Coins(), 1000);
  EXPECT_TRUE(SocialManager::CanRewardShare()) << "the day's reward is still due";
  EXPECT_TRUE(log.Has("nothing is shared"));

  // A picture that is not there is the same failure.
  SocialManager::SetCacheFolderForTests(cache / "ok");
  EXPECT_FALSE(SocialManager::Sharing(nullptr, nullptr));
  EXPECT_TRUE(sheet->files.empty());
}

TEST_F(ShareTest, TheFirstShareOfEachDailyBonusDayIsRewardedOnce) {
  // The very first start writes -1, so day 0 is rewarded.
  SocialManager::Init();
  EXPECT_EQ(PrefsSerializer::Load<int>(SocialManager::kShareRewardKey, 99), -1);

  struct Step {
    int day;
    bool withCallback;
    int reward;      // "sharing"'s reward
    int coinsAdded;  // by the manager itself
    bool callbackRun;
  };
  const std::vector<Step> steps = {
      {0, false, 200, 200, false},  // first share: the manager adds the coins
      {0, false, 0, 0, false},      // same day: nothing
      {1, true, 200, 0, true},      // next day: the caller flies the coins itself
      {1, true, 0, 0, false},
      {0, false, 200, 200, false},  // the index wrapped: a different index rewards again
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(testing::Message() << "share " << i << " on day " << s.day);
    day = s.day;
    analytics->sent.clear();
    messages.clear();
    const int coins = PlayerData::Coins();
    bool ran = false;
    ASSERT_TRUE(SocialManager::Sharing(
        TwoRows(), s.withCallback ? std::function<void()>([&] { ran = true; }) : std::function<void()>()));
    EXPECT_EQ(analytics->Count("sharing"), 1);
    EXPECT_EQ(analytics->LastInt("sharing", "reward"), s.reward);
    EXPECT_EQ(PlayerData::Coins() - coins, s.coinsAdded);
    EXPECT_EQ(ran, s.callbackRun);
    EXPECT_EQ(analytics->Count("coins_received"), s.reward > 0 ? 1 : 0);
    EXPECT_EQ(messages.size(), s.reward > 0 ? 1u : 0u);
    EXPECT_FALSE(SocialManager::CanRewardShare());
  }
  // The day is kept for the next process.
  EXPECT_EQ(PrefsSerializer::Load<int>(SocialManager::kShareRewardKey, 99), 0);
  SocialManager::ResetForTests();
  SocialManager::SetShareSheet(sheet);
  day = 0;
  EXPECT_FALSE(SocialManager::CanRewardShare());
}

// --- the picture ---

class PictureTest : public social_test::SocialTest {
 protected:
  static constexpr int kWidth = 160, kHeight = 100;

  void SetUp() override {
    SocialTest::SetUp();
    engine::RenderSystem::Install();
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
    fx = engine::Resources::Load<engine::SpriteCollection>("Sprites/ScreenFX");
    ASSERT_NE(fx, nullptr);

    auto* camObj = engine::GameObject::Create("LevelCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0, 0, 0, 1};
    // The level: red above, blue below.
    Block({0, 2.5f, 0}, {1, 0, 0, 1});
    Block({0, -2.5f, 0}, {0, 0, 1, 1});

    // The manager's overlay: a label per value and a white border on each edge.
    auto* overlay = engine::GameObject::Create("Overlay", camObj->transform());
    overlay->transform()->SetLocalPosition({0, 0, 5});
    auto* skin = engine::GameObject::Create("Skin", overlay->transform());
    manager = overlay->AddComponent<ScreenshotManager>();
    manager->_camera = camera;
    manager->_skin = skin;
    manager->_levelLabel = Label(skin, "Level");
    manager->_percentLabel = Label(skin, "Percent");
    manager->_attemptsLabel = Label(skin, "Attempts");
    manager->_starsLabel = Label(skin, "Stars");
    manager->_topBorder = Border(skin, "Top", {80, 1, 1});
    manager->_bottomBorder = Border(skin, "Bottom", {80, 1, 1});
    manager->_leftBorder = Border(skin, "Left", {1, 80, 1});
    manager->_rightBorder = Border(skin, "Right", {1, 80, 1});
    app.Step();
  }
  void TearDown() override {
    engine::RenderSystem::Shutdown();
    SocialTest::TearDown();
  }
  void Block(engine::Vector3 at, engine::Color color) {
    auto* go = engine::GameObject::Create("Block");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({80, 20, 1});
    auto* sprite = go->AddComponent<engine::SimpleSprite>();
    sprite->SetSprite(fx, "White");
    sprite->SetColor(color);
  }
  Tarnwick::UI::Text* Label(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    return go->AddComponent<Tarnwick::UI::Text>();
  }
  engine::Transform* Border(engine::GameObject* parent, const std::string& name, engine::Vector3 scale) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalScale(scale);
    auto* sprite = go->AddComponent<engine::SimpleSprite>();
    sprite->SetSprite(fx, "White");
    return go->transform();
  }

  std::shared_ptr<engine::SpriteCollection> fx;
  engine::Camera* camera = nullptr;
  ScreenshotManager* manager = nullptr;
};

TEST_F(PictureTest, TheCameraIsDrawnIntoAScreenSizedPictureWithTheRunsLabelsAndFrame) {
  auto shot = ScreenshotManager::MakeScreenshot(45, 2, 1, 3);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), kWidth);
  EXPECT_EQ(shot->height(), kHeight);
  EXPECT_EQ(shot->format(), engine::gfx::TextureFormat::RGB24);
  // Image rows run bottom to top: the top of the view is the last row.
  const engine::Color32 top = shot->GetPixel(kWidth / 2, kHeight * 3 / 4);
  const engine::Color32 bottom = shot->GetPixel(kWidth / 2, kHeight / 4);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 60);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 60);
  // The frame's borders sit on the edges of the view.
  const engine::Color32 edge = shot->GetPixel(kWidth / 2, kHeight - 1);
  EXPECT_GT(edge.g, 200) << "top border";
  EXPECT_GT(shot->GetPixel(0, kHeight / 2).g, 200) << "left border";

  EXPECT_NE(manager->_levelLabel->Value().find('3'), std::string::npos) << manager->_levelLabel->Value();
  EXPECT_EQ(manager->_percentLabel->Value().rfind("45% ", 0), 0u) << manager->_percentLabel->Value();
  EXPECT_NE(manager->_attemptsLabel->Value().find('2'), std::string::npos)
      << manager->_attemptsLabel->Value();
  EXPECT_NE(manager->_starsLabel->Value().find('1'), std::string::npos) << manager->_starsLabel->Value();
  // The overlay is shown for the picture only, and the camera draws to the screen again.
  EXPECT_FALSE(manager->_skin->activeSelf());
  EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(PictureTest, EachPictureIsTheCallersAndNothingElseStaysAlive) {
  auto first = ScreenshotManager::MakeScreenshot(10, 1, 0, 1);
  const int64_t live = Texture::LiveCount();
  // As a death does: the new picture replaces the previous one, which is freed.
  std::shared_ptr<Texture> held = std::move(first);
  for (int i = 0; i < 5; ++i) {
    held.reset();
    held = ScreenshotManager::MakeScreenshot(20 + i, 2 + i, 1, 1);
    ASSERT_NE(held, nullptr);
  }
  EXPECT_EQ(Texture::LiveCount(), live) << "render targets and old pictures are gone";
}

}  // namespace

namespace {

// The desktop's sheet starts the image handler itself: the picture's path, spaces and
// shell characters included, reaches it as one argument and nothing runs a shell.
TEST(DesktopShareSheet, OpensThePictureWithTheHandlerAsOneArgument) {
  testing_support::TempDir bin;
  const std::string record = bin / "args.txt";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(
      bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record + ".tmp\"\nmv \"" + record +
                            ".tmp\" \"" + record + "\"\n"));
  ASSERT_EQ(chmod((bin / "xdg-open").c_str(), 0755), 0);
  const char* oldPath = std::getenv("PATH");
  const std::string saved = oldPath ? oldPath : "";
  setenv("PATH", (bin.path() + ":" + saved).c_str(), 1);

  const std::string picture = bin / "shared img $(touch hacked); echo.png";
  DesktopShareSheet().Share(picture, "text");
  std::optional<std::string> got;
  for (int i = 0; i < 200 && !got; ++i) {
    got = engine::File::ReadAllText(record);
    if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  setenv("PATH", saved.c_str(), 1);
  ASSERT_TRUE(got.has_value()) << "the handler never ran";
  EXPECT_EQ(*got, "1\n" + picture + "\n");
  EXPECT_FALSE(engine::File::Exists(bin / "hacked"));
}

}  // namespace
