/*
 * Shows a message with two answers and runs the caller's action for the one pressed. OnOpenStart
 * takes the text, actions and button colours from the parameters, both clicks go through Answer,
 * which runs the action and then closes the dialog, and OnCloseComplete drops the actions.
 */
#include "screens/messages/Dialog.h"

#include <utility>

#include "engine/Template.h"
#include "screens/messages/MessageParam.h"

void RegisterDialog() {
  engine::ComponentRegistry::Register<Dialog>("Dialog", [](engine::FieldTable<Dialog>& t) {
    t.Field("_positiveButton", &Dialog::_positiveButton)
        .Field("_negativeButton", &Dialog::_negativeButton)
        .Field("_message", &Dialog::_message);
  });
}

namespace {

void Paint(AnimatedButton* button, ButtonsColors color) {
  if (button) button->SetSprite(ButtonsColorsSprite(color));
}

}  // namespace

void Dialog::OnCreate() {
  engine::Handle<Dialog> self(this);
  if (AnimatedButton* b = _positiveButton.Get())
    b->Click.Add([self] {
      if (Dialog* d = self.Get()) d->PositiveClick();
    });
  if (AnimatedButton* b = _negativeButton.Get())
    b->Click.Add([self] {
      if (Dialog* d = self.Get()) d->NegativeClick();
    });
}

void Dialog::OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) {
  if (!viewParam) return;
  const Tarnwick::UI::ViewParam& param = *viewParam;
  std::string message;
  // The text, like the colours below, is touched just when Read reports a value; otherwise the
  // dialog keeps what it already shows.
  if (MessageParam::Read(param, MessageKey, message, "Dialog"))
    if (Tarnwick::UI::Text* text = _message.Get()) text->SetValue(message);
  MessageParam::Read(param, PositiveKey, _positiveAction, "Dialog");
  MessageParam::Read(param, NegativeKey, _negativeAction, "Dialog");
  ButtonsColors color{};
  if (MessageParam::Read(param, PositiveButtonColor, color, "Dialog")) Paint(_positiveButton.Get(), color);
  if (MessageParam::Read(param, NegativeButtonColor, color, "Dialog")) Paint(_negativeButton.Get(), color);
}

// The member pointer picks which stored action to run, so both buttons share one path. An empty
// action is allowed, and the button then simply closes the dialog.
void Dialog::Answer(Action Dialog::*which) {
  // A copy: the action may open another box, and this one's actions are cleared when
  // it has closed.
  Action action = this->*which;
  if (action) action();
  BackPressed();
}

void Dialog::PositiveClick() {
  Answer(&Dialog::_positiveAction);
}

void Dialog::NegativeClick() {
  Answer(&Dialog::_negativeAction);
}

// Without this, a later opening that gives no action for a button could run the one left from the
// previous question.
void Dialog::OnCloseComplete() {
  _positiveAction = nullptr;
  _negativeAction = nullptr;
}
