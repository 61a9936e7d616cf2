// The three message boxes from their shipped templates, driven through the framework's
// queue as the screens use them.
#include <functional>
#include <string>
#include <vector>

#include "MessageBoxFixture.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/hints/HandAnimation.h"
#include "screens/messages/MonologHelper.h"
#include "text/catalogue/Texts.h"

using Tarnwick::UI::MakeViewParam;
using Tarnwick::UI::ViewParamPtr;

namespace {

using screens_test::MessageBoxesTest;

// Opens the dialog, monolog and simple monolog with sets of parameters, answers them by calling a
// button's click or injecting the back key, and checks what they show and which callbacks run. The
// boxes share one static queue: a request made while a box is up waits, and closing that box lets
// the next one appear. A request is a parameter object with values under keys and its own close
// callbacks. Callbacks are mostly recorded in vectors, so that both their number and their order
// can be compared.
std::string SpriteOf(const engine::Handle<AnimatedButton>& button) {
  return button->SlicedSprite()->spriteName();
}

// Returns a new parameter object, so the caller can add further keys, such as a message, before
// opening the box.
ViewParamPtr Colours(ButtonsColors positive, ButtonsColors negative) {
  auto p = MakeViewParam(Dialog::PositiveButtonColor, positive);
  p->Add(Dialog::NegativeButtonColor, negative);
  return p;
}

struct ColourCase {
  ButtonsColors color;
  const char* sprite;
};
void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << c.sprite;
}

class DialogColourTest : public MessageBoxesTest, public ::testing::WithParamInterface<ColourCase> {};

// Each colour names its sprite, and the atlas has the sprite and its pressed look.
TEST_P(DialogColourTest, EachColourPaintsItsSpriteWithAPressedLook) {
  const ColourCase c = GetParam();
  // Both buttons get the same colour, so one row checks the positive and the negative key
  // together.
  BaseMessageBox::Open<Dialog>(Colours(c.color, c.color));
  EXPECT_EQ(SpriteOf(dialog->_positiveButton), c.sprite);
  EXPECT_EQ(SpriteOf(dialog->_negativeButton), c.sprite);
  // -1 would mean that the button has no sprite for its pressed look.
  EXPECT_NE(dialog->_positiveButton->PressedSpriteId(), -1);
  EXPECT_EQ(ButtonsColorsSprite(c.color), c.sprite);
  // Checked after the opening, once both buttons have asked for their sprites.
  EXPECT_FALSE(log.Has("Unknown sprite")) << "missing from the atlas";
}

INSTANTIATE_TEST_SUITE_P(AllColours, DialogColourTest,
                         ::testing::Values(ColourCase{ButtonsColors::Blue, "Buttons/Blue"},
                                           ColourCase{ButtonsColors::Yellow, "Buttons/Yellow"},
                                           ColourCase{ButtonsColors::Green, "Buttons/Green"},
                                           ColourCase{ButtonsColors::Red, "Buttons/Red"}));

TEST_F(MessageBoxesTest, ADialogKeepsTheLookOfItsLastOpeningWhereKeysAreLeftOut) {
  auto first = Colours(ButtonsColors::Red, ButtonsColors::Green);
  first->Add(Dialog::MessageKey, std::string("Quit the game?"));
  BaseMessageBox::Open<Dialog>(first);
  EXPECT_EQ(dialog->_message->Value(), "Quit the game?");
  // Closes the first request, so that the next opening is shown at once and does not wait behind
  // it.
  Tap(dialog->_negativeButton.Get());
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());

  // With no keys at all nothing is overwritten, so the message and both colours stay from the last
  // opening. Actions follow another rule: a request without one does not inherit the earlier one.
  BaseMessageBox::Open<Dialog>(MakeViewParam());
  EXPECT_EQ(dialog->State, ViewState::Open);
  EXPECT_EQ(dialog->_message->Value(), "Quit the game?");
  EXPECT_EQ(SpriteOf(dialog->_positiveButton), "Buttons/Red");
  EXPECT_EQ(SpriteOf(dialog->_negativeButton), "Buttons/Green");
}

TEST_F(MessageBoxesTest, AnAnswerRunsItsActionWhileTheBoxIsStillOpenThenCloses) {
  std::vector<std::string> seen;
  auto param = MakeViewParam(Dialog::PositiveKey, Dialog::Action([&] {
                               // The state is read when the action runs, so the recorded word
                               // tells whether the box was still up at that moment.
                               seen.push_back(dialog->State == ViewState::Open ? "open" : "closed");
                             }));
  BaseMessageBox::Open<Dialog>(param);
  Tap(dialog->_positiveButton.Get());
  EXPECT_EQ(seen, std::vector<std::string>{"open"});
  EXPECT_EQ(dialog->State, ViewState::Close);
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());

  // With a positive action only, the negative button just closes.
  BaseMessageBox::Open<Dialog>(param);
  Tap(dialog->_negativeButton.Get());
  // The same parameters still carry the positive action, and the count staying at one shows that
  // the negative button did not run it.
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
}

// The same box asked for twice: the second request waits, and each request's actions
// and close callback run for it alone, exactly once.
TEST_F(MessageBoxesTest, TwoQueuedDialogsEachGetTheirOwnCallbacksOnce) {
  std::vector<std::string> calls;
  // The text is captured by value because the parameter is gone once record returns, while the
  // vector is captured by reference and outlives the actions.
  auto record = [&](std::string what) { return Dialog::Action([&calls, what] { calls.push_back(what); }); };
  auto first = MakeViewParam(Dialog::PositiveKey, record("first yes"));
  first->Add(Dialog::NegativeKey, record("first no"));
  first->Closed.Add([&] { calls.push_back("first closed"); });
  auto second = MakeViewParam(Dialog::PositiveKey, record("second yes"));
  second->Add(Dialog::MessageKey, std::string("second"));
  second->Closed.Add([&] { calls.push_back("second closed"); });
  BaseMessageBox::Open<Dialog>(first);
  BaseMessageBox::Open<Dialog>(second);
  // The box on screen stays in the queue until it closes, so one shown and one waiting make two.
  ASSERT_EQ(BaseMessageBox::Queue().size(), 2u);

  Tap(dialog->_positiveButton.Get());
  app.Step();
  EXPECT_EQ(dialog->State, ViewState::Open);
  EXPECT_EQ(dialog->_message->Value(), "second");
  // The second request set no negative action: the first one's is gone with it.
  Tap(dialog->_negativeButton.Get());
  app.Step();
  // "first no" is missing although the second dialog's negative button was tapped, and "second
  // yes" is missing because its positive one was not. An answer comes before its own request's
  // close callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"first yes", "first closed", "second closed"}));
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
}

// An answer that asks the next question: the follow-up is the same box, shown once the
// first has closed, with its own actions intact.
TEST_F(MessageBoxesTest, AnAnswerCanAskAFollowUpQuestionInTheSameBox) {
  std::vector<std::string> calls;
  auto followUp = MakeViewParam(Dialog::MessageKey, std::string("Really?"));
  followUp->Add(Dialog::PositiveKey, Dialog::Action([&] { calls.push_back("really yes"); }));
  auto first = MakeViewParam(Dialog::PositiveKey, Dialog::Action([&] {
                               calls.push_back("yes");
                               // The action runs while the first dialog is still open, so this
                               // request queues behind it and does not replace its parameters.
                               BaseMessageBox::Open<Dialog>(followUp);
                             }));
  BaseMessageBox::Open<Dialog>(first);
  Tap(dialog->_positiveButton.Get());
  // The app has not been stepped since the tap: closing the first question brings up the follow-up
  // within the same call.
  ASSERT_EQ(dialog->State, ViewState::Open);
  EXPECT_EQ(dialog->_message->Value(), "Really?");
  Tap(dialog->_positiveButton.Get());
  EXPECT_EQ(calls, (std::vector<std::string>{"yes", "really yes"}));
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
}

TEST_F(MessageBoxesTest, TheBackKeyClosesADialogWithoutEitherAction) {
  int answers = 0;
  auto param = MakeViewParam(Dialog::PositiveKey, Dialog::Action([&] { ++answers; }));
  // Both actions raise the same counter, so a zero rules out either of them.
  param->Add(Dialog::NegativeKey, Dialog::Action([&] { ++answers; }));
  BaseMessageBox::Open<Dialog>(param);
  app.Step();
  PressBack();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(dialog->State, ViewState::Close);
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
}

TEST_F(MessageBoxesTest, AValueOfTheWrongTypeIsLoggedAndLeftOut) {
  BaseMessageBox::Open<Dialog>(MakeViewParam(Dialog::MessageKey, std::string("kept")));
  // The first request has to be closed, or the next one would wait and its value would not be read
  // yet.
  Tap(dialog->_negativeButton.Get());
  // An int where the message is read as a string. The box still opens and keeps its old text, as
  // if the key had been left out, and the mismatch goes to the log.
  BaseMessageBox::Open<Dialog>(MakeViewParam(Dialog::MessageKey, 42));
  EXPECT_EQ(dialog->_message->Value(), "kept");
  EXPECT_TRUE(log.Has("[Dialog] The value of \"Message\" has the wrong type"));
}

struct HeaderCase {
  bool withHeader;
  float messageY;
};
void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << (c.withHeader ? "with header" : "without header");
}
class MonologHeaderTest : public MessageBoxesTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(MonologHeaderTest, TheRibbonAndMessagePlaceFollowTheHeader) {
  const HeaderCase c = GetParam();
  // Opened the other way first, so each case shows a change.
  auto before = MakeViewParam(Monolog::MessageKey, std::string("before"));
  // The header goes to the opposite case: the row without a header starts with the ribbon showing
  // and must hide it, and the row with one starts without it.
  if (!c.withHeader) before->Add(Monolog::HeaderKey, std::string("Old"));
  BaseMessageBox::Open<Monolog>(before);
  Tap(monolog->_closeButton.Get());

  auto param = MakeViewParam(Monolog::MessageKey, std::string("Body"));
  if (c.withHeader) param->Add(Monolog::HeaderKey, std::string("Title"));
  BaseMessageBox::Open<Monolog>(param);
  EXPECT_EQ(monolog->_ribbon->enabled(), c.withHeader);
  EXPECT_EQ(monolog->_headerText->Visible(), c.withHeader);
  // Without a header the text is merely required to be hidden; the value it still holds is not
  // checked.
  if (c.withHeader) {
    EXPECT_EQ(monolog->_headerText->Value(), "Title");
  }
  EXPECT_EQ(monolog->_messageText->Value(), "Body");
  // The message has one height for each layout, so it has to move when the header comes or goes.
  EXPECT_FLOAT_EQ(monolog->_messageText->transform()->localPosition().y, c.messageY);
}

INSTANTIATE_TEST_SUITE_P(Header, MonologHeaderTest,
                         ::testing::Values(HeaderCase{true, Monolog::TextPositionWithHeader},
                                           HeaderCase{false, Monolog::TextPositionWithoutHeader}));

TEST_F(MessageBoxesTest, TheNotAvailableMonologSaysSoAndCallsBackAfterClosing) {
  std::vector<std::string> calls;
  MonologHelper::ShowNotAvailableMonolog([&] {
    // Records the queue at the moment of the call: the monolog must already have been taken off
    // it.
    calls.push_back(BaseMessageBox::IsQueueEmpty() ? "closed, queue empty" : "closed, queue busy");
    // A box opened from the callback shows at once: nothing else waits.
    BaseMessageBox::Open<Dialog>(MakeViewParam());
  });
  ASSERT_EQ(monolog->State, ViewState::Open);
  EXPECT_EQ(monolog->_headerText->Value(), Texts::Messages::Oops());
  // Pins the actual wording; the comparison with the catalogue alone would pass whatever the
  // catalogue said.
  EXPECT_EQ(monolog->_headerText->Value(), "Oops!");
  EXPECT_EQ(monolog->_messageText->Value(), "No video available right now. Try again later.");
  EXPECT_TRUE(monolog->_ribbon->enabled());

  Tap(monolog->_closeButton.Get());
  EXPECT_EQ(calls, std::vector<std::string>{"closed, queue empty"});
  // No step of the app is needed: the dialog opened inside the callback is up when the tap
  // returns.
  EXPECT_EQ(dialog->State, ViewState::Open);

  // Without a callback it opens and closes the same way.
  Tap(dialog->_negativeButton.Get());
  MonologHelper::ShowNotAvailableMonolog();
  EXPECT_EQ(monolog->State, ViewState::Open);
  PressBack();
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  // The second opening gave no callback, so an unchanged count shows that the first one's was not
  // run again.
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessageBoxesTest, TheMonologsCloseCallbackWaitsForTheBoxesAlreadyQueued) {
  std::vector<std::string> shown;
  auto param = MakeViewParam(Monolog::MessageKey, std::string("first"));
  param->Closed.Add([&] {
    // Asks for the same monolog again, this time from its own closing.
    BaseMessageBox::Open<Monolog>(MakeViewParam(Monolog::MessageKey, std::string("from callback")));
  });
  BaseMessageBox::Open<Monolog>(param);
  BaseMessageBox::Open<Dialog>(MakeViewParam(Dialog::MessageKey, std::string("waiting")));
  Tap(monolog->_closeButton.Get());
  app.Step();
  // The dialog was queued before the tap, so it comes up first, and the monolog asked for by the
  // callback does not overtake it.
  EXPECT_EQ(dialog->State, ViewState::Open);
  EXPECT_EQ(monolog->State, ViewState::Close);
  Tap(dialog->_positiveButton.Get());
  app.Step();
  // The turn of the new monolog comes once the dialog has been answered.
  EXPECT_EQ(monolog->State, ViewState::Open);
  EXPECT_EQ(monolog->_messageText->Value(), "from callback");
}

TEST_F(MessageBoxesTest, ASimpleMonologShowsAHandUntilATapClosesItThenRunsItsAction) {
  int ran = 0;
  auto param = MakeViewParam(SimpleMonolog::MessageKey, std::string("Tap to go on"));
  param->Add(SimpleMonolog::ActionKey, SimpleMonolog::Action([&] {
               // Unlike a dialog's answer, this action runs after the box has closed.
               EXPECT_EQ(simple->State, ViewState::Close);
               ++ran;
             }));
  BaseMessageBox::Open<SimpleMonolog>(param);
  EXPECT_EQ(simple->_message->Value(), "Tap to go on");
  // Kept as a separate pointer, because the box gives the hand up on closing and the object is
  // checked again after that.
  HandAnimation* hand = simple->Hand();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->transform()->parent(), simple->transform());
  EXPECT_EQ(hand->transform()->localPosition(), engine::Vector3(0, 0, SimpleMonolog::HandZ));
  // The hand comes from the pool, so it has to be put on the message box layer to be drawn with
  // the box.
  EXPECT_EQ(hand->gameObject()->layer(), LayerHelper::MessageBox);
  EXPECT_TRUE(hand->gameObject()->activeInHierarchy());

  // This box is closed by its touch area; there is no button to answer it with.
  Tap(simple->TouchArea.Get());
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  // The box no longer refers to the hand, while the hand itself still exists, switched off.
  EXPECT_EQ(simple->Hand(), nullptr);
  EXPECT_FALSE(hand->gameObject()->activeSelf());  // back in the pool
}

// Two requests queued: each close action runs once, for its own request; a request
// without one does not run the earlier one again.
TEST_F(MessageBoxesTest, QueuedSimpleMonologsRunOnlyTheirOwnCloseActions) {
  std::vector<std::string> calls;
  auto first =
      MakeViewParam(SimpleMonolog::ActionKey, SimpleMonolog::Action([&] { calls.push_back("first"); }));
  auto second =
      MakeViewParam(SimpleMonolog::ActionKey, SimpleMonolog::Action([&] { calls.push_back("second"); }));
  BaseMessageBox::Open<SimpleMonolog>(first);
  BaseMessageBox::Open<SimpleMonolog>(second);
  // This request has no action, so a leftover from the second one would appear as a third entry in
  // the record.
  BaseMessageBox::Open<SimpleMonolog>(MakeViewParam(SimpleMonolog::MessageKey, std::string("third")));
  for (int i = 0; i < 3; ++i) {
    // The hand is given back at each close, so every request in the queue has to fetch one again
    // when it is shown.
    ASSERT_NE(simple->Hand(), nullptr) << i;
    Tap(simple->TouchArea.Get());
    app.Step();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(BaseMessageBox::IsQueueEmpty());
  EXPECT_EQ(simple->Hand(), nullptr);
}

}  // namespace
