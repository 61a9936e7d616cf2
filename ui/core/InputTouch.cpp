/*
 * Prints a touch sample as one comma-separated line, phase number first, delta time last.
 */
#include "ui/core/InputTouch.h"

#include <sstream>

namespace Tarnwick::UI {

std::string InputTouch::ToString() const {
  std::ostringstream s;
  s << phase_ << ", " << fingerId_ << ", " << position_ << ", " << deltaPosition_ << ", " << deltaTime_;
  return s.str();
}

}  // namespace Tarnwick::UI
