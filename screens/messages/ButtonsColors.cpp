/*
 * Builds a button's sprite path from its colour, with Blue as the name for any value outside the
 * enum.
 */
#include "screens/messages/ButtonsColors.h"

const char* ButtonsColorsName(ButtonsColors color) {
  switch (color) {
    case ButtonsColors::Blue:
      return "Blue";
    case ButtonsColors::Yellow:
      return "Yellow";
    case ButtonsColors::Green:
      return "Green";
    case ButtonsColors::Red:
      return "Red";
  }
  return "Blue";
}

std::string ButtonsColorsSprite(ButtonsColors color) {
  return std::string("Buttons/") + ButtonsColorsName(color);
}
