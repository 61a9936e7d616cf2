// The debug popup's switches, buttons and data wipe, through its shipped template.
#include <filesystem>
#include <fstream>

#include "DebugFixture.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "meta/characters/CharacterDataLoader.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyQuestsController.h"

namespace fs = std::filesystem;

namespace {

using screens_test::DebugPopupTest;

// One row per switch. The flag is read through a function and not a pointer to bool, so that
// Subscription::Enabled, which needs a cast, fits the same table.
struct SwitchCase {
  const char* name;
  void (DebugPopup::*press)();
  bool (*flag)();  // reads the switch
  const char* text;
};

// Twice: each flag turns on then off, each time saying so in a "DEBUG MOD" monolog.
TEST_F(DebugPopupTest, EachSwitchFlipsItsFlagAndShowsTheNewValue) {
  // The plus sign turns each captureless lambda into a plain function pointer, the type that the
  // flag field takes.
  const SwitchCase cases[] = {
      {"revivals", &DebugPopup::SwitchRevivals, +[] { return RevivalsController::IsDebugMod; },
       "UNLIMITED REVIVALS "},
      {"without check", &DebugPopup::SwitchWithoutCheck, +[] { return GamePlusController::IsWithoutCheck; },
       "BLOCK CONDITION FOR GAME + "},
      {"death blocked", &DebugPopup::SwitchDeathBlocked, +[] { return GamePlusController::IsDeathBlocked; },
       "SAVE PROGRESS AFTER DEATH IN THE GAME + "},
      {"dummy ads", &DebugPopup::SwitchDummyAds, +[] { return DebugPopup::IsDummyAds; }, "Is dummy ADS: "},
      {"vip", &DebugPopup::SwitchVip, +[] { return static_cast<bool>(Subscription::Enabled); }, "Is VIP: "},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    DebugPopup* shown = popup;
    // Relies on SetUp having put the flags at false. MonologOf closes the monolog after reading
    // it, so the second press has to open it anew; for the last row the texts are "Is VIP: True"
    // and then "Is VIP: False".
    auto first = MonologOf([shown, &c] { (shown->*c.press)(); });
    EXPECT_TRUE(c.flag());
    EXPECT_EQ(first.first, "DEBUG MOD");
    EXPECT_EQ(first.second, std::string(c.text) + "True");
    auto second = MonologOf([shown, &c] { (shown->*c.press)(); });
    EXPECT_FALSE(c.flag());
    EXPECT_EQ(second.first, "DEBUG MOD");
    EXPECT_EQ(second.second, std::string(c.text) + "False");
  }
}

TEST_F(DebugPopupTest, AddGoldRaisesTheBalanceByExactlyAThousandAndTellsTheCounters) {
  // Set before the handler is added, so the 250 itself isn't among the announced values.
  PlayerData::SetCoins(250);
  std::vector<int> announced;
  auto sub = PlayerData::CoinsChanged.Add([&](int coins) { announced.push_back(coins); });
  auto shown = MonologOf([&] { popup->AddGold(); });
  // The handler refers to the local vector, so it is removed before that goes out of scope.
  PlayerData::CoinsChanged.Remove(sub);
  EXPECT_EQ(PlayerData::Coins(), 1250);
  // One call, carrying the new balance of 250 + 1000 and not the amount added.
  EXPECT_EQ(announced, std::vector<int>{1250});
  EXPECT_TRUE(shown.second.empty()) << "no message for the coins";
}

TEST_F(DebugPopupTest, TheHardModeButtonsFinishOrRestartTheSavedRun) {
  GamePlusController::SetCurrentLevel(4);
  // Any character but the one a reset gives, so that the change to MusicBoy below can be seen.
  GamePlusController::SetCurrentCharacter(CharacterType::Blonde);
  EXPECT_TRUE(MonologOf([&] { popup->CompleteGamePlus(); }).second.empty());
  EXPECT_TRUE(GamePlusController::IsFinished);
  EXPECT_EQ(GamePlusController::CurrentLevel(), 10);
  // CurrentLevel alone could be right in memory only; LoadData shows that the level was stored as
  // well.
  EXPECT_EQ(GamePlusController::LoadData().CurrentLevel, 10) << "saved";

  auto shown = MonologOf([&] { popup->ResetGamePlus(); });
  EXPECT_EQ(shown.first, "DEBUG MOD");
  EXPECT_EQ(shown.second, "GAME + RESETED");
  EXPECT_EQ(GamePlusController::CurrentLevel(), 1);
  EXPECT_EQ(GamePlusController::CurrentCharacter(), CharacterType::MusicBoy);
  EXPECT_EQ(GamePlusController::LoadData().CurrentLevel, 1);
}

// A saved game in the test's data folder: characters, the quest file, a preference, and a
// file beside the folder that the wipe must leave alone.
class DataWipeTest : public DebugPopupTest {
 protected:
  // The base SetUp runs first because the data folder is asked of the running application.
  void SetUp() override {
    DebugPopupTest::SetUp();
    root = engine::Application::persistentDataPath();
    ASSERT_TRUE(CharacterDataLoader::SaveCommonData(CommonCharactersData()));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the wipe looks for it.
    std::ofstream(DailyQuestsController::Path()) << "quests";
    engine::PlayerPrefs::SetInt("Coins", 4321);
    engine::PlayerPrefs::Save();
    // For a data folder /tmp/x this is /tmp/x-neighbour: a sibling whose path begins with the same
    // characters, which a plain comparison of prefixes would take for a path inside.
    outside = fs::path(root).parent_path() / (fs::path(root).filename().string() + "-neighbour");
    fs::create_directories(outside / "Data");
    std::ofstream(outside / "Data" / "keep.bin") << "keep";
  }
  void TearDown() override {
    std::error_code ec;
    // The neighbour lies beside the data folder, so it is removed separately. With the error code
    // a failed removal doesn't throw, and the base TearDown still runs.
    fs::remove_all(outside, ec);
    DebugPopupTest::TearDown();
  }
  // The default of 0 makes a missing "Coins" count as lost. The two files are checked for
  // existence, not for content.
  bool SavedGameIntact() const {
    return fs::exists(CharacterDataLoader::CommonPath()) && fs::exists(DailyQuestsController::Path()) &&
           engine::PlayerPrefs::GetInt("Coins", 0) == 4321;
  }

  std::string root;
  fs::path outside;
};

TEST_F(DataWipeTest, TheResetDialogsNoKeepsEverything) {
  popup->ResetData();
  EXPECT_EQ(dialog->_message->Value(), "RESET DATA RESTART APPLICATION?");
  Tap(dialog->_negativeButton.Get());
  // Step returns false once the application is quitting, so 30 frames that end in true show that
  // No led to no delayed quit.
  EXPECT_TRUE(app.Step(30)) << "still running";
  EXPECT_TRUE(SavedGameIntact());
}

TEST_F(DataWipeTest, TheResetDialogsYesWipesTheSavedGameAndQuits) {
  popup->ResetData();
  Tap(dialog->_positiveButton.Get());
  EXPECT_FALSE(fs::exists(CharacterDataLoader::DataFolder()));
  EXPECT_FALSE(fs::exists(DailyQuestsController::Path()));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coins"));
  // The boosters file is the exception among the saved files: it must exist after the wipe, while
  // the characters' folder and the quest file must be gone.
  EXPECT_TRUE(fs::exists(BoostersManager::Path())) << "written again, empty";
  EXPECT_TRUE(fs::exists(outside / "Data" / "keep.bin"));
  EXPECT_FALSE(app.Step(2)) << "the application quits";
}

struct GuardCase {
  const char* name;
  std::string root;  // "@" stands for the game's data folder, "#" for its neighbour
};
// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.name;
}

// The wipe fixture is already a test class, so the parameter is added through WithParamInterface
// instead of TestWithParam.
class DataWipeGuardTest : public DataWipeTest, public ::testing::WithParamInterface<GuardCase> {};

// A wipe anywhere but the game's own absolute folder is refused with a message saying
// why, and nothing is deleted anywhere.
TEST_P(DataWipeGuardTest, AnyOtherFolderIsRefusedAndNothingIsLost) {
  // The real folders are known only at run time, so the placeholders are replaced here; "" and
  // "save/data" go through as they stand.
  std::string path = GetParam().root;
  if (path == "#") path = outside.string();
  if (path == "@/..") path = root + "/..";
  // Starts at true, so the false expected below must come from the call itself.
  bool wiped = true;
  auto shown = MonologOf([&] { wiped = DebugPopup::ClearDataUnder(path); });
  EXPECT_FALSE(wiped);
  EXPECT_EQ(shown.first, "DEBUG MOD");
  // rfind with position 0 finds the text at the very start or not at all. The reason that follows
  // the prefix is left open.
  EXPECT_EQ(shown.second.rfind("DATA NOT RESET: ", 0), 0u) << shown.second;
  EXPECT_TRUE(SavedGameIntact());
  EXPECT_TRUE(fs::exists(outside / "Data" / "keep.bin"));
  EXPECT_TRUE(app.Step(2)) << "no quit";
}

// The parent case is absolute and even begins with the game's folder, yet ".." leads out of it, so
// it must be refused like the neighbour.
INSTANTIATE_TEST_SUITE_P(Guard, DataWipeGuardTest,
                         ::testing::Values(GuardCase{"empty", ""}, GuardCase{"relative", "save/data"},
                                           GuardCase{"another folder", "#"},
                                           GuardCase{"the parent", "@/.."}));

// Here root and target are literal paths handed straight to the check, with no placeholders to
// replace.
struct TargetCase {
  const char* name;
  std::string root, target;
  bool allowed;
};
void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << c.name;
}

// Needs no application or popup, because CheckWipeTarget is static and gets both paths as
// arguments.
class WipeTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(WipeTargetTest, OnlyPathsStrictlyInsideAnAbsoluteFolderPass) {
  const TargetCase c = GetParam();
  // The result is the reason for refusing, and an empty string means the target may be wiped.
  const std::string why = DebugPopup::CheckWipeTarget(c.root, c.target);
  EXPECT_EQ(why.empty(), c.allowed) << why;
}

// Two rows rule out comparing plain text: "/srv/game/../Data" begins with the root but means
// "/srv/Data", and "/srv/game2/Data" shares its first characters without lying in the folder. The
// folder itself is refused too, since a target must be strictly inside.
INSTANTIATE_TEST_SUITE_P(
    Paths, WipeTargetTest,
    ::testing::Values(TargetCase{"inside", "/srv/game", "/srv/game/Data", true},
                      TargetCase{"a file inside", "/srv/game", "/srv/game/DailyQuestsData.bin", true},
                      TargetCase{"empty root", "", "/Data", false},
                      TargetCase{"relative root", "game", "game/Data", false},
                      TargetCase{"file-system root", "/", "/Data", false},
                      TargetCase{"the folder itself", "/srv/game", "/srv/game", false},
                      TargetCase{"climbs out", "/srv/game", "/srv/game/../Data", false},
                      TargetCase{"a sibling with the same prefix", "/srv/game", "/srv/game2/Data", false},
                      TargetCase{"relative target", "/srv/game", "Data", false}));

// A link inside the folder that points out of it resolves to where it points.
TEST(WipeTargetLinkTest, ALinkOutOfTheFolderIsRefused) {
  testing_support::TempDir dir;
  const fs::path root = fs::path(dir.path()) / "game";
  fs::create_directories(root);
  fs::create_directories(fs::path(dir.path()) / "elsewhere");
  // The first argument is where the link points, the second the link itself. By its spelling
  // game/Data lies inside the root, so it can be refused only by following the link to elsewhere.
  fs::create_directory_symlink(fs::path(dir.path()) / "elsewhere", root / "Data");
  EXPECT_FALSE(DebugPopup::CheckWipeTarget(root.string(), (root / "Data").string()).empty());
}

// Without the debug menu in the build nothing opens it and its buttons do nothing.
TEST_F(DebugPopupTest, OnlyABuildWithTheDebugMenuOpensItAndBindsItsButtons) {
  // Both checks compare with IsAvailable, so the test holds in either kind of build. The flag
  // starts at false, and a tap turns it on only where the button is bound.
  EXPECT_EQ(DebugPopup::Open(), DebugPopup::IsAvailable());
  Tap(popup->_revivalsButton.Get());
  EXPECT_EQ(RevivalsController::IsDebugMod, DebugPopup::IsAvailable());
}

}  // namespace
