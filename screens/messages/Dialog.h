#pragma once
// A question with a positive and a negative button. Each opening may set the message,
// the two actions and the two button colours; what it leaves out keeps the look of the
// last opening. The back key closes it without running either action.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "screens/messages/ButtonsColors.h"
#include "screens/views/MessageBox.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"

class Dialog final : public Tarnwick::UI::MessageBox {
 public:
  // The keys and what their values hold: the message a std::string, the two actions a
  // Dialog::Action, the two colours a ButtonsColors.
  static constexpr const char* MessageKey = "Message";
  static constexpr const char* PositiveKey = "Positive";
  static constexpr const char* NegativeKey = "Negative";
  static constexpr const char* PositiveButtonColor = "PositiveButtonColor";
  static constexpr const char* NegativeButtonColor = "NegativeButtonColor";

  using Action = std::function<void()>;

  engine::Handle<AnimatedButton> _positiveButton;
  engine::Handle<AnimatedButton> _negativeButton;
  engine::Handle<Tarnwick::UI::Text> _message;

  void PositiveClick();
  void NegativeClick();

  const char* TypeName() const override { return "Dialog"; }

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) override;
  void OnCloseComplete() override;

 private:
  void Answer(Action Dialog::*which);

  Action _positiveAction;
  Action _negativeAction;
};
