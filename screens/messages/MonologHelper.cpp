/*
 * Builds the parameter set for a Monolog about an unavailable video and opens it; the overload
 * without an argument passes an empty callback on.
 */
#include "screens/messages/MonologHelper.h"

#include <string>
#include <utility>

#include "screens/messages/Monolog.h"
#include "text/catalogue/Texts.h"
#include "ui/views/BaseMessageBox.h"

void MonologHelper::ShowNotAvailableMonolog() {
  ShowNotAvailableMonolog(nullptr);
}

void MonologHelper::ShowNotAvailableMonolog(std::function<void()> onClose) {
  auto param = Tarnwick::UI::MakeViewParam(Monolog::HeaderKey, Texts::Messages::Oops());
  param->Add(Monolog::MessageKey, Texts::Messages::VideoNotAvailable());
  // An empty function is not subscribed, because calling one throws std::bad_function_call.
  if (onClose) param->Closed.Add(std::move(onClose));
  Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
}
