// The reward pictures from their pooled templates: where each one stands in a reel cell,
// the daily panel and a calendar cell; the booster's label across a language change; a
// reel cell's duplicate payout and what a cell gives back to the pool.
#include <typeindex>

#include "ChestFixture.h"
#include "screens/rewards/BonusViews.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/core/Recycler.h"

using chest_test::ChestTest;
using Tarnwick::UI::Recycler;

namespace {

// Each value selects one positioning call in the switch below: Chest runs InitPositionChest,
// InfoDay runs InitInfoDayPosition and Day runs InitDayPosition. A new value needs its own case
// there, or the view is checked wherever Make and UpdateInfo left it.
enum class Placement { Chest, InfoDay, Day };

// One row of the placement table. The same info both chooses the view through Bonus::Make and
// fills it through UpdateInfo, and scale is compared on the x axis only.
struct PlaceCase {
  const char* name;
  BonusInfo info;
  Placement placement;
  engine::Vector3 position;  // where a placement that moves the view puts it
  float scale;
  int label;  // 1 shown, 0 hidden, -1 none to check
};
// GoogleTest finds this overload by argument type and prints the row's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class BonusPlacementTest : public ChestTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BonusPlacementTest, EachViewStandsWhereItsPlaceWantsIt) {
  const PlaceCase& c = GetParam();
  // The assertion below leaves the test on null, before anything has been taken that would need
  // releasing.
  Bonus* view = Bonus::Make(c.info);
  ASSERT_NE(view, nullptr);
  view->UpdateInfo(c.info);
  switch (c.placement) {
    case Placement::Chest:
      view->InitPositionChest();
      break;
    case Placement::InfoDay:
      view->InitInfoDayPosition();
      break;
    case Placement::Day:
      view->InitDayPosition();
      break;
  }
  EXPECT_EQ(view->transform()->localPosition(), c.position);
  EXPECT_FLOAT_EQ(view->transform()->localScale().x, c.scale);
  // The view's real type decides which label check runs, so a row states only the expected state.
  // With label at -1 both checks are skipped, as in the character and chest rows.
  if (auto* coins = dynamic_cast<CoinsBonus*>(view); coins && c.label >= 0) {
    EXPECT_EQ(coins->LabelShown(), c.label == 1);
  }
  if (auto* booster = dynamic_cast<BoosterBonus*>(view); booster && c.label >= 0) {
    EXPECT_EQ(booster->_text->gameObject()->activeSelf(), c.label == 1);
  }
  // The checks above are EXPECTs, which do not return, so the view goes back even when one of them
  // fails.
  Bonus::Release(view);
}

// The amount stays at 100 because the rows differ by sprite: in a calendar cell Large is expected
// at scale 1.1 and Medium at 1.5.
BonusInfo CoinsOf(CoinsSpriteName sprite) {
  return BonusInfo(BonusType::Coins, 100, sprite);
}
BonusInfo BoosterOf(int minutes) {
  BonusInfo b(BonusType::Booster);
  b.BoosterDuration = minutes;
  return b;
}
BonusInfo CharacterOf(CharacterType t) {
  BonusInfo b(BonusType::Character);
  b.CharacterType = t;
  return b;
}

// Coin and booster labels are expected only in the reel. There is no row for a chest in the reel,
// and the storage test in ChestDrawTest.cpp expects an entry of that type to be refused. The last
// argument turns each name into part of the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Views, BonusPlacementTest,
    ::testing::Values(
        PlaceCase{"CoinsInTheReel", CoinsOf(CoinsSpriteName::Big), Placement::Chest, {0, 0.5f, 0}, 2.5f, 1},
        PlaceCase{"CoinsInTheDailyPanel", CoinsOf(CoinsSpriteName::Big), Placement::InfoDay, {0, 0, 0}, 3, 0},
        PlaceCase{
            "LargeCoinsInACalendarCell", CoinsOf(CoinsSpriteName::Large), Placement::Day, {0, 0, 0}, 1.1f, 0},
        PlaceCase{"MediumCoinsInACalendarCell",
                  CoinsOf(CoinsSpriteName::Medium),
                  Placement::Day,
                  {0, 0, 0},
                  1.5f,
                  0},
        PlaceCase{"BoosterInTheReel", BoosterOf(15), Placement::Chest, {0, 0, 0}, 2, 1},
        PlaceCase{"BoosterInTheDailyPanel", BoosterOf(15), Placement::InfoDay, {0, 0, 0}, 2.8f, 0},
        PlaceCase{"BoosterInACalendarCell", BoosterOf(15), Placement::Day, {0, 0, 0}, 1, 0},
        PlaceCase{
            "CharacterInTheReel", CharacterOf(CharacterType::Viking), Placement::Chest, {0, 0.6f, -1}, 1, -1},
        PlaceCase{"CharacterInTheDailyPanel",
                  CharacterOf(CharacterType::Queen),
                  Placement::InfoDay,
                  {0, 0, -6},
                  1,
                  -1},
        PlaceCase{"CharacterInACalendarCell",
                  CharacterOf(CharacterType::Toad),
                  Placement::Day,
                  {0, 0.128f, -6},
                  0.4f,
                  -1},
        PlaceCase{
            "ChestInTheDailyPanel", BonusInfo(BonusType::Chest), Placement::InfoDay, {0, 0, 0}, 2.5f, -1},
        PlaceCase{"ChestInACalendarCell", BonusInfo(BonusType::Chest), Placement::Day, {0, 0, 0}, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestTest, ABoosterNeverGivenARecordShowsFiveMinutesAfterALanguageChange) {
  using Tarnwick::Localization::LocalizedTexts;
  // Taken straight from the recycler and never passed to UpdateInfo, so the label can only come
  // from the view's own default duration.
  auto* booster = Recycler::Get<BoosterBonus>();
  ASSERT_NE(booster, nullptr);
  // The expected Russian text is asked of the catalogue after the switch. The English one is a
  // literal, and it also leaves English selected when the test ends.
  LocalizedTexts::SetLanguage(engine::SystemLanguage::Russian);
  EXPECT_EQ(booster->_text->Value(), Texts::Bonus::Booster(5));
  LocalizedTexts::SetLanguage(engine::SystemLanguage::English);
  EXPECT_EQ(booster->_text->Value(), "x2 coins for 5 min");
  Bonus::Release(booster);
}

TEST_F(ChestTest, ACharacterViewHoldsItsCharacterUntilReleased) {
  auto* view = dynamic_cast<BonusView*>(Bonus::Make(CharacterOf(CharacterType::Viking)));
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Character.Get(), nullptr);
  EXPECT_EQ(view->Character->transform()->parent(), view->transform());
  EXPECT_EQ(view->transform()->localPosition(), BonusView::StartPosition);
  EXPECT_EQ(view->gameObject()->layer(), 13);
  // Releasing the view clears its Character, so the pointer is saved first. Both the view and the
  // character are read after the release, which relies on released objects staying alive.
  CharacterView* character = view->Character.Get();
  Bonus::Release(view);
  EXPECT_EQ(view->Character.Get(), nullptr);
  // The character must leave the view's transform too, or the next user of the view would get it
  // as a stray child.
  EXPECT_NE(character->transform()->parent(), view->transform());
}

TEST_F(ChestTest, ADuplicateTurnsTheCharacterIntoItsCoinsAndTheCellGivesBothBack) {
  // The recycler counts its parked objects per type, and these are the keys for the two counts
  // compared below.
  const std::type_index coinsType = typeid(CoinsBonus), cellType = typeid(BonusListElement);
  const ChestBonusInfo entry = chest_test::Character(CharacterType::Viking, 300);

  // A cell that never showed a duplicate gives back its reward view only.
  auto* plain = Recycler::Get<BonusListElement>();
  plain->Init(Bonus::Make(entry), entry);
  // Both counts are taken once the cell is in use, so its release must add exactly one cell. No
  // coins view was made for it, so that count must not move.
  const size_t coinsParked = Recycler::Instance().ParkedCount(coinsType);
  const size_t cellsParked = Recycler::Instance().ParkedCount(cellType);
  Recycler::Release(plain);
  EXPECT_EQ(Recycler::Instance().ParkedCount(coinsType), coinsParked);
  EXPECT_EQ(Recycler::Instance().ParkedCount(cellType), cellsParked + 1);

  auto* cell = Recycler::Get<BonusListElement>();
  cell->Init(Bonus::Make(entry), entry);
  EXPECT_FALSE(cell->_duplicateText->gameObject()->activeSelf());
  int done = 0;
  // The callback counts its calls, so that a second completion would show as well as a missing
  // one.
  cell->ShowDuplicate([&done] { ++done; });
  // The coins view exists as soon as ShowDuplicate returns, already carrying the amount 300 but at
  // scale 0, so nothing is seen of it before the animation.
  ASSERT_NE(cell->DuplicateView(), nullptr);
  EXPECT_EQ(cell->DuplicateView()->_rewardText->Value(), "300");
  EXPECT_FLOAT_EQ(cell->DuplicateView()->transform()->localScale().x, 0);
  // The start delay and three animation steps, with 0.1 s to spare so that the last frame has
  // surely run.
  Seconds(BonusListElement::kDuplicateDelay + 3 * BonusListElement::kDuplicateStep + 0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(cell->_duplicateText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(cell->RewardView()->transform()->localScale().x, 0);
  EXPECT_FLOAT_EQ(cell->DuplicateView()->transform()->localScale().x, BonusListElement::kCoinsScale);
  // Read just before the release, so the one extra coins view can only be the duplicate's.
  const size_t before = Recycler::Instance().ParkedCount(coinsType);
  Recycler::Release(cell);
  EXPECT_EQ(Recycler::Instance().ParkedCount(coinsType), before + 1);
  EXPECT_EQ(cell->RewardView(), nullptr);
  EXPECT_EQ(cell->DuplicateView(), nullptr);
  // Another second after the release shows that nothing left from the animation calls back again.
  Seconds(1);
  EXPECT_EQ(done, 1);
}

}  // namespace
