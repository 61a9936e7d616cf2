/*
 * Fills a message box from an optional header and message each time it opens, and closes it from
 * its button. OnCreate wires the button; OnOpenStart switches header, ribbon and message position
 * together so that they agree.
 */
#include "screens/messages/Monolog.h"

#include <string>

#include "engine/Log.h"
#include "engine/Template.h"
#include "screens/messages/MessageParam.h"

void RegisterMonolog() {
  engine::ComponentRegistry::Register<Monolog>("Monolog", [](engine::FieldTable<Monolog>& t) {
    t.Field("_ribbon", &Monolog::_ribbon)
        .Field("_headerText", &Monolog::_headerText)
        .Field("_messageText", &Monolog::_messageText)
        .Field("_closeButton", &Monolog::_closeButton);
  });
}

void Monolog::OnCreate() {
  // The click holds a handle rather than this, so a tap after the box is destroyed finds nothing
  // to close.
  engine::Handle<Monolog> self(this);
  if (Tarnwick::UI::Button* b = _closeButton.Get())
    b->Click.Add([self] {
      if (Monolog* m = self.Get()) m->BackPressed();
    });
}

void Monolog::OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) {
  if (!viewParam) {
    engine::Log::Error("[Monolog] Opened without a parameter set");
    return;
  }
  std::string header;
  const bool hasHeader = MessageParam::Read(*viewParam, HeaderKey, header, "Monolog");
  if (engine::SpriteBase* ribbon = _ribbon.Get()) ribbon->SetEnabled(hasHeader);
  if (Tarnwick::UI::Text* text = _headerText.Get()) {
    text->SetVisible(hasHeader);
    if (hasHeader) text->SetValue(header);
  }
  if (Tarnwick::UI::Text* text = _messageText.Get()) {
    engine::Transform* t = text->transform();
    engine::Vector3 p = t->localPosition();
    // Local y is 0.5 with a header and 1.5 without; x and z are kept. An empty header string still
    // counts as a header.
    p.y = hasHeader ? TextPositionWithHeader : TextPositionWithoutHeader;
    t->SetLocalPosition(p);
    std::string message;
    if (MessageParam::Read(*viewParam, MessageKey, message, "Monolog")) text->SetValue(message);
  }
}
