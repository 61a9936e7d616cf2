#pragma once
#include <string>
#include <vector>

namespace Tarnwick::Localization {

// A list of keys handed out in random order without repeats: every key once, then
// a fresh order begins (whose first key may equal the last one of the old order).
class TextArray {
 public:
  virtual ~TextArray() = default;

  virtual const std::vector<std::string>& Array() const = 0;

  int Count() const { return static_cast<int>(Array().size()); }
  // The next key of the current order; "" for an empty key list.
  std::string RandomNextKey();

 protected:
  TextArray() = default;

 private:
  void Shuffle();

  int _cursorRandom = -1;
  // Filled on first use: the derived class's keys are not there yet while this
  // base is being built.
  std::vector<int> _indexes;
};

}  // namespace Tarnwick::Localization
