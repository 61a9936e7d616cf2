#pragma once
// Thrown when a stored stream (or its Base64 text) does not decode into the asked type.
#include <stdexcept>
#include <string>

namespace Tarnwick::Nrbf {

class DecodeError : public std::runtime_error {
 public:
  explicit DecodeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tarnwick::Nrbf
