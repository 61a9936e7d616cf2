#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "text/markup/QuadData.h"

namespace Tarnwick::UI {

// Finds emoji sequences in text and the picture each one is drawn with.
class IEmojiSource {
 public:
  virtual ~IEmojiSource() = default;
  // Whether an emoji starts at index (a UTF-16 code-unit index).
  virtual bool IsEmoji(const std::u16string& text, size_t index) = 0;
  // The emoji sequence starting at index.
  virtual std::u16string GetFirstEmoji(const std::u16string& text, size_t index) = 0;
  // The shared picture of a sequence, made at the given pixel size on first use.
  virtual std::shared_ptr<QuadData> GetQuad(const std::u16string& sequence, int quality) = 0;
};

}  // namespace Tarnwick::UI
