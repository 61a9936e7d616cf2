#pragma once
// A message that any tap closes, with a pointing hand from the pool while it is open.
// Its close action runs once the box has closed.
#include <functional>

#include "engine/Object.h"
#include "gameplay/hints/HandAnimation.h"
#include "screens/views/MessageBox.h"
#include "text/component/Text.h"

class SimpleMonolog final : public Tarnwick::UI::MessageBox {
 public:
  // The message a std::string, the close action a SimpleMonolog::Action.
  static constexpr const char* MessageKey = "Message";
  static constexpr const char* ActionKey = "CloseAction";
  // Where the hand sits on the box, in front of it.
  static constexpr float HandZ = -3.0f;

  using Action = std::function<void()>;

  engine::Handle<Tarnwick::UI::Text> _message;

  HandAnimation* Hand() const { return _hand.Get(); }

  const char* TypeName() const override { return "SimpleMonolog"; }

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) override;
  void OnCloseComplete() override;

 private:
  Action _closeAction;
  engine::Handle<HandAnimation> _hand;
};
