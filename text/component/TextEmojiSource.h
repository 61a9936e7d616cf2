#pragma once
// The emoji side of the mark-up parser: sequences by EmojiHelper, bitmaps and their
// sprite records cached per sequence for the life of the process. The first text to
// show a sequence fixes its bitmap size for all texts.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gfx/Texture.h"
#include "text/component/EmojiTexture.h"
#include "text/markup/IEmojiSource.h"
#include "text/markup/QuadData.h"

namespace Tarnwick::UI {

class TextEmojiSource : public IEmojiSource {
 public:
  static std::unordered_map<std::u16string, std::shared_ptr<EmojiTexture>>& Emojis();
  static std::unordered_map<std::u16string, std::shared_ptr<QuadData>>& QuadEmojis();

  // The inline sprite record of a bitmap: the whole texture, pivot at its centre,
  // 50 pixels per unit, lowered by an eighth of its width.
  static std::shared_ptr<QuadData> MakeQuadData(const std::shared_ptr<engine::gfx::Texture>& texture);

  bool IsEmoji(const std::u16string& text, size_t index) override;
  std::u16string GetFirstEmoji(const std::u16string& text, size_t index) override;
  std::shared_ptr<QuadData> GetQuad(const std::u16string& sequence, int quality) override;
};

}  // namespace Tarnwick::UI
