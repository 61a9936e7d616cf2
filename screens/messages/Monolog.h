#pragma once
// A message with an optional header on a ribbon, and one button that closes it. Without
// a header the ribbon goes and the message moves up into its place.
#include "engine/Object.h"
#include "engine/render/SpriteBase.h"
#include "screens/views/MessageBox.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class Monolog final : public Tarnwick::UI::MessageBox {
 public:
  // Both optional, both a std::string.
  static constexpr const char* HeaderKey = "Header";
  static constexpr const char* MessageKey = "Message";
  // The message text's local y with and without a header.
  static constexpr float TextPositionWithHeader = 0.5f;
  static constexpr float TextPositionWithoutHeader = 1.5f;

  engine::Handle<engine::SpriteBase> _ribbon;
  engine::Handle<Tarnwick::UI::Text> _headerText;
  engine::Handle<Tarnwick::UI::Text> _messageText;
  engine::Handle<Tarnwick::UI::Button> _closeButton;

  const char* TypeName() const override { return "Monolog"; }

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) override;
};
