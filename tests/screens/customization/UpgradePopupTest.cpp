// The upgrade popup opened from its template for the current character: the two cards'
// levels and hearts, the price and the button's colour, the free tutorial upgrade, the
// coin spend reported once, the shop when short, and the last level's single card. Also
// the hearts' row layout shared with the carousel's strips.
#include <string>

#include "CustomizationFixture.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/LivesRow.h"
#include "screens/customization/UpgradePopup.h"
#include "screens/customization/UpgradeProgressBar.h"
#include "ui/core/Recycler.h"

namespace customization_test {
namespace {

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

class UpgradeTest : public CustomizationTest {
 protected:
  void SetUp() override {
    CustomizationTest::SetUp();
    LoadMessageBoxes();
    RunToEnd(BasePopup::Load<UpgradePopup>());
    popup = BasePopup::Get<UpgradePopup>();
    ASSERT_NE(popup, nullptr);
  }
  void Open() {
    PopupManager::Open<UpgradePopup>();
    Seconds(0.5f);
  }
  CharacterLevel& Level() { return CharactersManager::GetCurrentCharacterData().LevelManager(); }
  static std::vector<LivesStatus> Hearts(LevelInfoContainer* card) {
    std::vector<LivesStatus> s;
    for (auto& h : card->LivesList) s.push_back(h->Status());
    return s;
  }
  std::string Price() const { return popup->_priceText->Value(); }
  std::string ButtonSprite() const {
    auto* sprite = popup->_upgradeButton->gameObject()->GetComponent<engine::SpriteBase>();
    return sprite ? sprite->spriteName() : "?";
  }

  UpgradePopup* popup = nullptr;
};

constexpr auto P = LivesStatus::Permanent;
constexpr auto R = LivesStatus::Restore;

TEST_F(UpgradeTest, TheCardsShowThisLevelAndTheNextWithTheirHearts) {
  PlayerData::SetCoins(1000);
  Open();
  LevelInfoContainer* current = popup->_currentLevelContainer.Get();
  LevelInfoContainer* next = popup->_nextLevelContainer.Get();
  // Level 1 uses entry 0 (no extra life); level 2 adds entry 1's life.
  EXPECT_EQ(Hearts(current), (std::vector<LivesStatus>{P, R, R}));
  EXPECT_EQ(Hearts(next), (std::vector<LivesStatus>{P, R, R, R}));
  EXPECT_EQ(current->_levelText->Value(), "Level 1");
  EXPECT_EQ(next->_levelText->Value(), "Level 2");
  EXPECT_FLOAT_EQ(current->transform()->localPosition().x, -3);
  EXPECT_FLOAT_EQ(next->transform()->localPosition().x, 3);
  ASSERT_NE(current->Skin(), nullptr);
  EXPECT_EQ(current->Skin()->Type(), CharacterType::MusicBoy);
  EXPECT_TRUE(popup->_nextSprite->activeSelf());
  EXPECT_EQ(Price(), "100 <q=Coin>");
  EXPECT_EQ(ButtonSprite(), "Buttons/Green");
}

TEST_F(UpgradeTest, AnUpgradeWithExactlyTheCostSpendsItOnceAndRedraws) {
  PlayerData::SetCoins(100);
  Open();
  reasons->events.clear();
  Tap(popup->_upgradeButton.Get());
  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_EQ(Level().Current(), 2);
  EXPECT_EQ(reasons->Count("coins_spent:UpgradeCharacter,100"), 1);
  EXPECT_EQ(reasons->Count("character_level_changed:MusicBoy"), 1);
  EXPECT_EQ(purchases, (std::vector<std::string>{"MusicBoy_upgrade|UpgradeCharacter|1|100|coins"}));
  // Redrawn for level 2: its price, red with no coins left, the skin level on the next card.
  EXPECT_EQ(Price(), "250 <q=Coin>");
  EXPECT_EQ(ButtonSprite(), "Buttons/Red");
  EXPECT_EQ(popup->_currentLevelContainer->_levelText->Value(), "Level 2");
  ASSERT_NE(popup->_nextLevelContainer->Skin(), nullptr);
  EXPECT_TRUE(popup->_nextLevelContainer->Skin()->premiumHead());
}

TEST_F(UpgradeTest, OneCoinShortOpensTheShopAndKeepsTheLevel) {
  PlayerData::SetCoins(99);
  Open();
  EXPECT_EQ(ButtonSprite(), "Buttons/Red");
  Tap(popup->_upgradeButton.Get());
  EXPECT_EQ(Level().Current(), 1);
  EXPECT_EQ(PlayerData::Coins(), 99);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_TRUE(shops[0]->Get<bool>("ShowBounce"));
  EXPECT_EQ(reasons->CountName("coins_spent"), 0);
  // Coins arriving while it is open recolour the button at once.
  PlayerData::SetCoins(100);
  EXPECT_EQ(ButtonSprite(), "Buttons/Green");
}

TEST_F(UpgradeTest, TheTutorialUpgradeIsFreeThenTheBackKeyWorks) {
  Tutorial::SetIsUpgradeOver(false);
  Open();
  EXPECT_EQ(Price(), "Free");
  EXPECT_EQ(ButtonSprite(), "Buttons/Green");  // even with no coins
  Seconds(0.5f);
  Monolog* message = Tarnwick::UI::BaseMessageBox::Get<Monolog>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->State, ViewState::Open);
  Tarnwick::UI::BaseMessageBox::CloseAll(nullptr);
  Seconds(0.5f);

  PressBack();  // refused while the tutorial runs
  Seconds(0.5f);
  EXPECT_TRUE(BasePopup::IsOpen<UpgradePopup>());

  reasons->events.clear();
  Tap(popup->_upgradeButton.Get());
  EXPECT_EQ(Level().Current(), 2);
  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_TRUE(Tutorial::IsUpgradeOver());
  EXPECT_EQ(reasons->CountName("coins_spent"), 0);
  EXPECT_TRUE(purchases.empty());
  EXPECT_EQ(reasons->Count("character_level_changed:MusicBoy"), 1);

  PressBack();
  Seconds(0.5f);
  EXPECT_FALSE(BasePopup::IsOpen<UpgradePopup>());
  EXPECT_EQ(reasons->Count("back_pressed:UpgradePopup"), 1);
}

TEST_F(UpgradeTest, AtTheLastLevelOneCardStaysAndNothingIsForSale) {
  PlayerData::SetCoins(1000);
  Open();
  Tap(popup->_upgradeButton.Get());
  Tap(popup->_upgradeButton.Get());
  EXPECT_EQ(Level().Current(), 3);
  EXPECT_EQ(PlayerData::Coins(), 650);
  EXPECT_FALSE(popup->_upgradeButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->_nextSprite->activeSelf());
  EXPECT_TRUE(popup->_nextLevelContainer->LivesList.empty());
  EXPECT_FLOAT_EQ(popup->_currentLevelContainer->transform()->localPosition().x, 0);
  popup->UpgradeCharacter();  // hidden, and refused if reached all the same
  EXPECT_EQ(PlayerData::Coins(), 650);
}

TEST_F(UpgradeTest, ClosingGivesTheViewsAndHeartsBackAndForgetsTheCharacter) {
  Open();
  PressBack();
  Seconds(0.5f);
  EXPECT_EQ(popup->Data(), nullptr);
  EXPECT_EQ(popup->_currentLevelContainer->Skin(), nullptr);
  EXPECT_TRUE(popup->_currentLevelContainer->LivesList.empty());
  PlayerData::SetCoins(5);  // no longer listening
  popup->UpdateWindow();    // and without a character it draws nothing
  EXPECT_TRUE(popup->_currentLevelContainer->LivesList.empty());
}

// The row rule on hearts from the pool (each 0.5 wide).
class LivesRowTest : public CustomizationTest {};

// The popup's bar, as its template makes it: three check marks spread along the bar, the
// last at its right end, and nothing filled; a progress clips the fill to that share.
TEST_F(UpgradeTest, TheBarSpreadsItsCheckMarksAlongItselfAndShowsTheProgressItIsGiven) {
  Open();
  auto* bar = popup->gameObject()->GetComponentInChildren<UpgradeProgressBar>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->_cheksTransform.size(), 3u);
  const engine::Bounds bounds = bar->_backSprite->bounds();
  ASSERT_GT(bounds.size().x, 0);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(bar->_cheksTransform[i]->position().x,
                bounds.min().x + bounds.size().x / 3 * static_cast<float>(i + 1), 1e-4f)
        << i;
  EXPECT_NEAR(bar->_cheksTransform[2]->position().x, bounds.max().x, 1e-4f);
  EXPECT_FLOAT_EQ(bar->_progressbarSprite->clipTopRight().x, 0);
  for (float progress : {0.4f, 1.0f}) {
    bar->SetProgress(progress);
    EXPECT_EQ(bar->_progressbarSprite->clipTopRight(), (engine::Vector2{progress, 1}));
    bar->SetProgress(0);
    bar->AnimateProgress(progress);
    EXPECT_EQ(bar->_progressbarSprite->clipTopRight(), (engine::Vector2{progress, 1}));
  }
}

TEST_F(LivesRowTest, HeartsAreCentredASpacingApartAndShrinkToFit) {
  engine::GameObject* container = engine::GameObject::Create("Hearts");
  std::vector<engine::Handle<LivesIndicator>> hearts;
  LivesRow::Take(container, 0, LivesStatus::Permanent, hearts);
  LivesRow::Take(container, 0, LivesStatus::Restore, hearts);
  ASSERT_EQ(hearts.size(), 2u);
  ASSERT_NEAR(hearts[0]->Size().x, 0.5f, 1e-4);
  LivesRow::Arrange(container, 2.7f, hearts);
  EXPECT_FLOAT_EQ(container->transform()->localScale().x, 1);
  EXPECT_NEAR(hearts[0]->LocalPosition().x, -0.325f, 1e-5);
  EXPECT_NEAR(hearts[1]->LocalPosition().x, 0.325f, 1e-5);
  EXPECT_NEAR(hearts[1]->LocalPosition().z, -0.01f, 1e-6);

  while (hearts.size() < 8) LivesRow::Take(container, 0, LivesStatus::Recovering, hearts);
  LivesRow::Arrange(container, 2.7f, hearts);
  // 8 × 0.5 + 9 × 0.075 = 4.675 wide: scaled to fit 2.7, still centred.
  EXPECT_NEAR(container->transform()->localScale().x, 2.7f / 4.675f, 1e-5);
  EXPECT_NEAR(hearts.front()->LocalPosition().x, -hearts.back()->LocalPosition().x, 1e-5);
  LivesRow::ReleaseAll(hearts);
  EXPECT_TRUE(hearts.empty());
}

}  // namespace
}  // namespace customization_test
