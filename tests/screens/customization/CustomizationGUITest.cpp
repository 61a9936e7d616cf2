// The customization area hosted from its template with all 26 characters: the carousel's
// selection and the current character, the button set of each unlock kind, and each way of
// getting a character acting once (coins spent once, videos counted, the chest video).
#include <string>

#include "CustomizationFixture.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/CustomizationGUI.h"

namespace customization_test {
namespace {

// Each test gets a newly hosted area with MusicBoy, the only unlocked character, as the current
// one. A failed ASSERT in SetUp keeps the test body from running, so the tests use gui and list
// without checking them again.
class AreaTest : public CustomizationTest {
 protected:
  void SetUp() override {
    CustomizationTest::SetUp();
    gui = HostArea();
    ASSERT_NE(gui, nullptr);
    list = gui->_listView.Get();
    ASSERT_NE(list, nullptr);
  }
  // The carousel moved by itself to a cell, as an arrow or an unlock moves it; the cell is
  // reported on the step after the move ends.
  void ScrollTo(CharacterType type) {
    // The type's number serves as the cell index because this list holds every character in type
    // order, locked ones included.
    list->PlayMoveAnimation(static_cast<int>(type), nullptr, 0, 0.1f);
    app.Step(20);
  }
  // A missing text reads as "?", which fails the comparison instead of dereferencing null.
  std::string Text(const engine::Handle<Tarnwick::UI::Text>& t) const { return t ? t->Value() : "?"; }

  CustomizationGUI* gui = nullptr;
  CharacterList* list = nullptr;
};

TEST_F(AreaTest, HoldsEveryCharacterInTypeOrderWithLockedOnesAsSilhouettes) {
  ASSERT_EQ(list->Count(), kCharacterTypeCount);
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    CharacterListElement* cell = list->GetElementByIndex(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Type, static_cast<CharacterType>(i));
    ASSERT_NE(cell->Character, nullptr);
    // Only cell 0 is drawn in colour, since the fixture locks every type from 1 up.
    EXPECT_EQ(cell->Character->IsBlack(), i != 0) << i;
    EXPECT_NE(cell->LivesStrip(), nullptr);
  }
  // Unlocked characters over all characters.
  EXPECT_EQ(Text(gui->_heroesIndicatorText), "1/26");
  EXPECT_EQ(CustomizationGUI::GetCharacterIndex(kVideoCharacter), static_cast<int>(kVideoCharacter));
  // One past the last cell gives null, so callers can probe an index without checking Count first.
  EXPECT_EQ(list->GetElementByIndex(kCharacterTypeCount), nullptr);
}

TEST_F(AreaTest, ScrollingOntoALockedCharacterMakesItCurrentAndHidesPlay) {
  ScrollTo(kCoinCharacter);
  EXPECT_EQ(CustomizationGUI::Current(), kCoinCharacter);
  // Being current does not mean being owned: the locked character under the centre becomes
  // current, and hiding the play button is what keeps a run from being started with it here.
  EXPECT_EQ(CharactersManager::Current(), kCoinCharacter);
  EXPECT_FALSE(Shown(gui->_playButton.Get()));
  EXPECT_FALSE(Shown(gui->_upgradeButton.Get()));
  EXPECT_TRUE(Shown(gui->_buyButton.Get()));

  ScrollTo(CharacterType::MusicBoy);
  EXPECT_EQ(CharactersManager::Current(), CharacterType::MusicBoy);
  EXPECT_TRUE(Shown(gui->_playButton.Get()));
  EXPECT_FALSE(Shown(gui->_buyButton.Get()));
}

TEST_F(AreaTest, BeforeTheMainPageSelectsNoMovementChangesTheCurrentCharacter) {
  // With this flag off, a carousel move still refreshes the buttons but leaves CharactersManager
  // alone, so MusicBoy stays current below.
  CustomizationGUI::_isInitialized = false;
  ScrollTo(kVideoCharacter);
  EXPECT_EQ(CharactersManager::Current(), CharacterType::MusicBoy);
  EXPECT_TRUE(Shown(gui->_videoButton.Get()));  // the buttons follow all the same
}

TEST_F(AreaTest, TheArrowsMoveOneCellWithTheButtonsHeldMeanwhile) {
  Tap(list->_rightButton.Get());
  // The buttons are held from the tap until the move ends, which the 40 steps cover.
  EXPECT_FALSE(list->ButtonsEnabled());
  app.Step(40);
  EXPECT_TRUE(list->ButtonsEnabled());
  EXPECT_EQ(list->SelectedId, 1);
  EXPECT_TRUE(Shown(list->_leftButton.Get()));
  Tap(list->_leftButton.Get());
  app.Step(40);
  EXPECT_EQ(list->SelectedId, 0);
  EXPECT_FALSE(Shown(list->_leftButton.Get()));  // at the first cell
  // True moves towards the first cell. A refused move has to leave the buttons enabled, because no
  // animation follows whose end would release them.
  list->Move(true);                              // refused at the bound
  EXPECT_TRUE(list->ButtonsEnabled());
}

TEST_F(AreaTest, BuyingWithExactlyThePriceSpendsItOnceAndWearsTheCharacter) {
  // Exactly the price is the lowest balance that buys; the next test takes one coin less.
  PlayerData::SetCoins(kCoinPrice);
  ScrollTo(kCoinCharacter);
  EXPECT_EQ(Text(gui->_buyButtonText), "500<q=Coin>");
  EXPECT_EQ(Text(gui->_buyButtonPurchaseText), "$1.99");
  EXPECT_TRUE(Shown(gui->_buyButtonBuyContent.Get()));
  EXPECT_FALSE(Shown(gui->_buyButtonRotateContent.Get()));
  // Cleared after the scroll, so the counts below belong to the purchase alone.
  reasons->events.clear();

  Tap(gui->_buyButton.Get());
  Tap(gui->_buyButton.Get());  // a second tap before the buttons change sells nothing
  // Three attempts run with no frame between them. The first takes the balance from 500 to 0, and
  // the checks below allow one spend event, one unlock event and one purchase record for all
  // three.
  gui->Buy();

  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(kCoinCharacter));
  EXPECT_TRUE(CharactersManager::IsCharacterUsed(kCoinCharacter));
  EXPECT_EQ(CharactersManager::Current(), kCoinCharacter);
  EXPECT_EQ(reasons->Count("coins_spent:BuyCharacter,500"), 1);
  EXPECT_EQ(reasons->Count("character_unlocked:ByCoins,Blonde"), 1);
  EXPECT_EQ(purchases, (std::vector<std::string>{"Blonde_buy|BuyCharacter|1|500|coins"}));
  EXPECT_TRUE(Shown(gui->_playButton.Get()));
  EXPECT_FALSE(Shown(gui->_buyButton.Get()));
  // The indicator and the silhouette follow the purchase at once, with no step in between.
  EXPECT_EQ(Text(gui->_heroesIndicatorText), "2/26");
  EXPECT_FALSE(list->GetElementByIndex(static_cast<int>(kCoinCharacter))->Character->IsBlack());
}

TEST_F(AreaTest, ShortOfCoinsTheShopOpensAndItsCloseRecomputesTheButton) {
  // 499 coins against a price of 500.
  PlayerData::SetCoins(kCoinPrice - 1);
  ScrollTo(kCoinCharacter);
  Tap(gui->_buyButton.Get());
  EXPECT_EQ(PlayerData::Coins(), kCoinPrice - 1);
  EXPECT_FALSE(CharactersManager::IsCharacterAvailable(kCoinCharacter));
  ASSERT_EQ(shops.size(), 1u);
  // The area hands the shop its options by key and type, so both must match what is read here.
  EXPECT_TRUE(shops[0]->Get<bool>("ShowBounce"));
  // A refused purchase leaves no trace in the analytics or in the purchase reports.
  EXPECT_EQ(reasons->CountName("coins_spent"), 0);
  EXPECT_TRUE(purchases.empty());

  // Coins bought in the shop turn the button green; its close recomputes it too.
  PlayerData::SetCoins(kCoinPrice);
  // The recorded shop opens no view, so the test plays its closing by running the callback the
  // area passed along.
  shops[0]->Get<std::function<void()>>("CloseComplete")();
  EXPECT_TRUE(Shown(gui->_buyButton.Get()));
}

TEST_F(AreaTest, TheThirdVideoUnlocksAVideoCharacter) {
  ScrollTo(kVideoCharacter);
  EXPECT_TRUE(Shown(gui->_videoButton.Get()));
  EXPECT_FALSE(Shown(gui->_buyButton.Get()));
  EXPECT_FALSE(Shown(gui->_infoPanel.Get()));
  EXPECT_EQ(Text(gui->_videoButtonText), "<q=Video> 0/3");
  Tap(gui->_videoButton.Get());
  Tap(gui->_videoButton.Get());
  // The fixture asks for three videos and answers each within the tap, so two taps read 2/3 with
  // the character still locked.
  EXPECT_EQ(Text(gui->_videoButtonText), "<q=Video> 2/3");
  EXPECT_FALSE(CharactersManager::IsCharacterAvailable(kVideoCharacter));
  Tap(gui->_videoButton.Get());
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(kVideoCharacter));
  EXPECT_TRUE(Shown(gui->_playButton.Get()));
  EXPECT_EQ(Text(gui->_heroesIndicatorText), "2/26");
  // The video that unlocks the character is reported like the two before it.
  EXPECT_EQ(reasons->Count("video_watched:CharacterUnlock"), 3);
}

TEST_F(AreaTest, AVideoThatFailsOrIsMissingCountsNothing) {
  ScrollTo(kVideoCharacter);
  videoWatched = false;
  Tap(gui->_videoButton.Get());
  videoAvailable = false;
  Tap(gui->_videoButton.Get());
  EXPECT_EQ(CharactersManager::GetCharacterData(kVideoCharacter).AdsWatched(), 0);
  // Only the second tap finds no video and shows the notice; the first one played and came back as
  // not watched.
  EXPECT_EQ(notAvailable, 1);
  EXPECT_EQ(reasons->CountName("video_watched"), 0);
}

TEST_F(AreaTest, TheChestVideoOpensTheChestOnceAndWaitsADay) {
  ScrollTo(kChestCharacter);
  EXPECT_TRUE(Shown(gui->_buyButton.Get()));
  // The chest shares the buy button with the coin purchase, and the content shown inside tells the
  // two apart.
  EXPECT_TRUE(Shown(gui->_buyButtonRotateContent.Get()));
  EXPECT_FALSE(Shown(gui->_buyButtonBuyContent.Get()));
  EXPECT_FALSE(Shown(gui->_infoPanel.Get()));
  Tap(gui->_buyButton.Get());
  EXPECT_EQ(chests, 1);
  EXPECT_FALSE(CharactersManager::IsRouletteAvailable(kChestCharacter));
  // Once the chest has been opened, the hint panel takes the button's place.
  EXPECT_FALSE(Shown(gui->_buyButton.Get()));
  EXPECT_TRUE(Shown(gui->_infoPanel.Get()));
  EXPECT_EQ(Text(gui->_infoPanelText), "Open chest");
  EXPECT_EQ(reasons->Count("video_watched:CharacterChest"), 1);
  EXPECT_EQ(reasons->Count("chest_opened:Character"), 1);

  videoWatched = false;  // a failed chest video changes nothing
  // The button is hidden by now, so Buy is called directly.
  gui->Buy();
  EXPECT_EQ(chests, 1);
}

TEST_F(AreaTest, OnlyCharactersWithAPackBuyIt) {
  ScrollTo(kCoinCharacter);
  Tap(gui->_buyButtonPurchase.Get());
  ScrollTo(kVideoCharacter);
  gui->OnPurchaseClick();
  // Two requests but one entry: the video character has no pack, so its click asks for nothing.
  EXPECT_EQ(packs, (std::vector<Pack>{Pack::Blonde}));
}

// The hint and the panel are separate expectations because an empty hint can go with a shown
// panel, as for Viking.
struct HintCase {
  CharacterType type;
  const char* hint;
  bool panelShown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HintCase. It makes a failing case print the character's name instead of raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) {
  *os << CharacterTypeName(c.type);
}

class HintTest : public AreaTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, EachKindShowsItsHintAndItsButtons) {
  ScrollTo(GetParam().type);
  EXPECT_EQ(CustomizationGUI::GetUnlockText(GetParam().type), GetParam().hint);
  // The text is compared for hidden panels too, so it has to be empty there.
  EXPECT_EQ(Text(gui->_infoPanelText), GetParam().hint);
  EXPECT_EQ(Shown(gui->_infoPanel.Get()), GetParam().panelShown);
  // Every case uses a locked character, so play is hidden in all of them.
  EXPECT_FALSE(Shown(gui->_playButton.Get()));
}

// The 5 in the first hint is the UnlockLevel set in the fixture.
INSTANTIATE_TEST_SUITE_P(Kinds, HintTest,
                         ::testing::Values(HintCase{kLevelCharacter, "Complete level 5 to unlock", true},
                                           HintCase{kDailyCharacter, "Daily bonus reward", true},
                                           HintCase{CharacterType::Viking, "", true},  // unlocked all at once
                                           HintCase{kCoinCharacter, "", false},
                                           HintCase{kVideoCharacter, "", false}));

TEST_F(AreaTest, UpgradeShowsOnlyAfterTheTutorialAndBelowTheLastLevel) {
  // Reads the position anew at each call: play sits beside the upgrade button while that is shown
  // and at x 0 when it stands alone.
  auto playX = [&] { return gui->_playButton->LocalPosition().x; };
  EXPECT_TRUE(Shown(gui->_upgradeButton.Get()));
  EXPECT_FLOAT_EQ(playX(), CustomizationGUI::kPlayBesideUpgradeX);

  Tutorial::SetIsOver(false);
  // The buttons are set up again by hand after the tutorial flag changes.
  gui->SetupButton(CharacterType::MusicBoy);
  EXPECT_FALSE(Shown(gui->_upgradeButton.Get()));
  EXPECT_FLOAT_EQ(playX(), 0);

  Tutorial::SetIsOver(true);
  CharacterLevel& level = CharactersManager::GetCharacterData(CharacterType::MusicBoy).LevelManager();
  // The fixture gives each character three levels, so two increases lead from the first to the
  // last.
  level.IncreaseLevel();
  level.IncreaseLevel();  // the last level: the area hears it by itself
  EXPECT_FALSE(Shown(gui->_upgradeButton.Get()));
  EXPECT_FLOAT_EQ(playX(), 0);
}

TEST_F(AreaTest, TheMainPagesOwnButtonsAreShownInPlaceOfTheAreas) {
  engine::GameObject* page = engine::GameObject::Create("Page");
  auto* play =
      engine::GameObject::Create("PlayButton", page->transform())->AddComponent<Tarnwick::UI::Button>();
  auto* upgrade =
      engine::GameObject::Create("Upgrade", page->transform())->AddComponent<Tarnwick::UI::Button>();
  // An x well away from 0, so that centring the button the area's way would show in the last
  // check.
  play->SetLocalPosition({9.6f, -5.8f, -1});
  // A second area beside the one from SetUp, this time given the page's own buttons.
  CustomizationGUI* hosted = CustomizationGUI::Host(page, play, upgrade);
  ASSERT_NE(hosted, nullptr);
  app.Step();
  EXPECT_EQ(hosted->_playButton.Get(), play);
  hosted->SelectCharacterInGui();
  // Called directly, with no scroll, to switch the buttons for a locked and then an unlocked
  // character.
  hosted->SetupButton(kCoinCharacter);
  // activeSelf shows that the button itself was switched off, not a parent of it.
  EXPECT_FALSE(play->gameObject()->activeSelf());
  EXPECT_FALSE(upgrade->gameObject()->activeSelf());
  hosted->SetupButton(CharacterType::MusicBoy);
  EXPECT_TRUE(play->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(play->LocalPosition().x, 9.6f);  // the page keeps its own layout
}

TEST_F(AreaTest, AnUnlockElsewhereMovesTheCarouselToTheNewCharacter) {
  CharactersManager::SetCharacterAvailable(kLevelCharacter, true);
  // Unlocking and showing are two calls: the one above changes the data, this one sends the
  // carousel to the new character.
  gui->ShowAnimationUnlockCharacter();
  EXPECT_FALSE(list->ButtonsEnabled());
  // Long enough for the whole unlock animation, whose end releases the buttons.
  Seconds(3.2f);
  EXPECT_TRUE(list->ButtonsEnabled());
  EXPECT_EQ(list->SelectedId, static_cast<int>(kLevelCharacter));
  EXPECT_EQ(CharactersManager::Current(), kLevelCharacter);
  EXPECT_TRUE(Shown(gui->_playButton.Get()));
}

}  // namespace
}  // namespace customization_test
