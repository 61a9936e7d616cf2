#pragma once
// The colours a dialog's buttons can take; each names its sprite "Buttons/<name>".
#include <string>

enum class ButtonsColors { Blue = 0, Yellow = 1, Green = 2, Red = 3 };

const char* ButtonsColorsName(ButtonsColors color);
// "Buttons/Red" for Red; an out-of-range value falls back to blue's sprite.
std::string ButtonsColorsSprite(ButtonsColors color);
