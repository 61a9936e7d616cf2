/*
 * Shows a message with a borrowed hand animation until a tap, then runs the caller's action.
 * OnOpenStart stores the action and takes the hand, the tap goes through BackPressed, and
 * OnCloseComplete runs the action and returns the hand.
 */
#include "screens/messages/SimpleMonolog.h"

#include <string>
#include <utility>

#include "core/Extensions/ObjectExtensions.h"
#include "engine/Template.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/hints/HandAnimation.h"
#include "screens/messages/MessageParam.h"
#include "ui/core/Recycler.h"

void RegisterSimpleMonolog() {
  engine::ComponentRegistry::Register<SimpleMonolog>(
      "SimpleMonolog", [](engine::FieldTable<SimpleMonolog>& t) {
        t.Field("_message", &SimpleMonolog::_message).Field("TouchArea", &SimpleMonolog::TouchArea);
      });
}

void SimpleMonolog::OnCreate() {
  engine::Handle<SimpleMonolog> self(this);
  if (Tarnwick::UI::Button* area = TouchArea.Get())
    area->Click.Add([self] {
      if (SimpleMonolog* m = self.Get()) m->BackPressed();
    });
}

void SimpleMonolog::OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) {
  if (!viewParam) return;
  std::string message;
  if (MessageParam::Read(*viewParam, MessageKey, message, "SimpleMonolog"))
    if (Tarnwick::UI::Text* text = _message.Get()) text->SetValue(message);
  MessageParam::Read(*viewParam, ActionKey, _closeAction, "SimpleMonolog");

  // A hand still held from an earlier opening is used again, so a second one does not replace it
  // and leave the first unreturned.
  if (!_hand) _hand = Tarnwick::UI::Recycler::Get<HandAnimation>();
  HandAnimation* hand = _hand.Get();
  if (!hand) return;
  hand->transform()->SetParent(transform(), false);
  hand->transform()->SetLocalPosition({0, 0, HandZ});
  // The layer goes to the hand and its children, so no part of it stays on the layer it had
  // before.
  Tarnwick::Extensions::Engine::ObjectExtensions::SetLayerRecursive(hand->gameObject(),
                                                                    LayerHelper::MessageBox);
  hand->Play();
}

void SimpleMonolog::OnCloseComplete() {
  // The action belongs to the opening that set it: taken out before it runs, so a later
  // opening without one does not run it a second time.
  Action action = std::exchange(_closeAction, nullptr);
  if (action) action();
  if (HandAnimation* hand = _hand.Get()) Tarnwick::UI::Recycler::Release(hand);
  // Cleared so the next opening takes a hand from the pool instead of using one already given
  // back.
  _hand.Reset();
}
