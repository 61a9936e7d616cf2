// The character choice popup loaded from its template over a level: a replay opens it once
// the tutorial is over, the carousel makes its character current at once, and closing it
// starts the run, straight away or after the lives offer; the list follows unlocks and
// locks, and the back action leads to the main page without a run.
#include <string>

#include "CustomizationFixture.h"
#include "gameplay/run/LevelManager.h"
#include "meta/characters/CharactersManager.h"
#include "screens/customization/ChangeCharactersPopup.h"

namespace customization_test {
namespace {

using Tarnwick::UI::BaseMessageBox;
using Tarnwick::UI::BasePopup;

class ChoiceTest : public CustomizationTest {
 protected:
  void SetUp() override {
    CustomizationTest::SetUp();
    CharactersManager::SetCharacterAvailable(kCoinCharacter, true);
    CharactersManager::SetCharacterAvailable(CharacterType::Viking, true);
    CharactersManager::SetCurrent(kCoinCharacter);
    LoadMessageBoxes();
    RunToEnd(BasePopup::Load<ChangeCharactersPopup>());
    popup = BasePopup::Get<ChangeCharactersPopup>();
    ASSERT_NE(popup, nullptr);
    list = popup->_listView.Get();
    ASSERT_NE(list, nullptr);
    reasons->events.clear();
  }
  void Replay() {
    LevelManager::ShowChangeCharacterPopup();
    Seconds(0.8f);
  }
  bool IsOpen() const { return BasePopup::IsOpen<ChangeCharactersPopup>(); }
  std::vector<CharacterType> Order() const {
    std::vector<CharacterType> types;
    for (int i = 0; i < list->Count(); ++i) types.push_back(list->GetElementByIndex(i)->Type);
    return types;
  }
  void MissOneLife() {
    CharacterLives& lives = CharactersManager::GetCurrentCharacterData().LivesManager();
    lives.RemoveLive();
    ASSERT_LT(lives.CurrentConsumableLives(), lives.MaxConsumableLives());
  }
  Dialog* OpenDialog() {
    Dialog* d = BaseMessageBox::Get<Dialog>();
    return d && d->State == ViewState::Open ? d : nullptr;
  }

  ChangeCharactersPopup* popup = nullptr;
  CharacterList* list = nullptr;
};

TEST_F(ChoiceTest, AReplayOpensItOnTheCurrentCharacterOnlyAfterTheTutorial) {
  Tutorial::SetIsOver(false);
  Replay();
  EXPECT_FALSE(IsOpen());
  Tutorial::SetIsOver(true);
  Replay();
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Order(),
            (std::vector<CharacterType>{CharacterType::MusicBoy, kCoinCharacter, CharacterType::Viking}));
  EXPECT_EQ(popup->CurrentIndex(), 1);
  EXPECT_TRUE(popup->CloseButton->gameObject()->activeSelf());
  EXPECT_EQ(starts, 0);  // the run waits for the choice
}

TEST_F(ChoiceTest, TheCharacterUnderTheCentreIsCurrentAtOnceAndPlayStartsTheRunOnce) {
  Replay();
  list->PlayMoveAnimation(2, nullptr, 0, 0.1f);
  app.Step(20);
  EXPECT_EQ(CharactersManager::Current(), CharacterType::Viking);
  EXPECT_TRUE(IsOpen());

  Tap(popup->_playButton.Get());
  Seconds(0.8f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(reasons->Count("back_pressed:ChangeCharactersPopup"), 1);
  EXPECT_EQ(CharactersManager::Current(), CharacterType::Viking);  // the run wears the choice
}

TEST_F(ChoiceTest, WithTheOfferOnEitherAnswerToTheLivesDialogStartsTheRun) {
  suggestRestore = true;
  for (bool positive : {false, true}) {
    SCOPED_TRACE(positive ? "positive" : "negative");
    starts = 0;
    videos = 0;
    MissOneLife();
    Replay();
    Tap(popup->_playButton.Get());
    Seconds(0.5f);
    Dialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_message->Value(), "Refill your lives by watching a video?");
    EXPECT_TRUE(IsOpen());
    if (positive)
      dialog->PositiveClick();
    else
      dialog->NegativeClick();
    Seconds(1.2f);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(videos, positive ? 1 : 0);
    CharacterLives& lives = CharactersManager::GetCurrentCharacterData().LivesManager();
    EXPECT_EQ(lives.CurrentConsumableLives() == lives.MaxConsumableLives(), positive);
  }
}

TEST_F(ChoiceTest, FullLivesOrTheOfferOffStartAtOnce) {
  suggestRestore = true;  // but nothing is missing
  Replay();
  Tap(popup->_playButton.Get());
  Seconds(0.8f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(ChoiceTest, WithTheSubscriptionTheFirstPlayRefillsAndTheSecondStarts) {
  suggestRestore = true;
  subscription = true;
  MissOneLife();
  Replay();
  Tap(popup->_playButton.Get());
  Seconds(0.5f);
  CharacterLives& lives = CharactersManager::GetCurrentCharacterData().LivesManager();
  EXPECT_EQ(lives.CurrentConsumableLives(), lives.MaxConsumableLives());
  EXPECT_EQ(reasons->Count("video_watched:RestoreLives"), 1);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(starts, 0);
  Tap(popup->_playButton.Get());
  Seconds(0.8f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(videos, 0);
}

TEST_F(ChoiceTest, TheListFollowsUnlocksAndLocksKeepingTheChoice) {
  Replay();
  CharactersManager::SetCharacterAvailable(CharacterType::Hero, true);
  CharactersManager::SetCharacterAvailable(CharacterType::FoxyHair, true);  // appended, not in type order
  EXPECT_EQ(Order(),
            (std::vector<CharacterType>{CharacterType::MusicBoy, kCoinCharacter, CharacterType::Viking,
                                        CharacterType::Hero, CharacterType::FoxyHair}));
  // A lock before the selected cell keeps the same character selected.
  CharactersManager::SetCharacterAvailable(CharacterType::MusicBoy, false);
  EXPECT_EQ(list->GetElementByIndex(popup->CurrentIndex())->Type, kCoinCharacter);
  // Locking the selected one moves the selection to the first cell.
  CharactersManager::SetCharacterAvailable(kCoinCharacter, false);
  EXPECT_EQ(popup->CurrentIndex(), 0);
  EXPECT_EQ(Order(), (std::vector<CharacterType>{CharacterType::Viking, CharacterType::Hero,
                                                 CharacterType::FoxyHair}));
}

TEST_F(ChoiceTest, BackToTheMenuOpensTheMainPageBeforeTheCloseWouldStartTheRun) {
  Replay();
  PressBack();
  Seconds(0.5f);
  Dialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->NegativeClick();  // stays
  Seconds(0.8f);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(order.empty());

  PressBack();
  Seconds(0.5f);
  dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->PositiveClick();
  Seconds(1.5f);
  EXPECT_FALSE(IsOpen());
  // The level is closed by then, so the run's start does nothing in the game.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "menu");
}

}  // namespace
}  // namespace customization_test
