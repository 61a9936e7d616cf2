/*
 * Turns emoji sequences into inline sprite records for the mark-up parser. Recognition goes
 * straight to EmojiHelper, while GetQuad fills two process-wide maps in order: the bitmap first,
 * then the record built from its texture. Repeated calls for a sequence return the same shared
 * record.
 */
#include "text/component/TextEmojiSource.h"

#include "engine/render/Sprite.h"
#include "text/component/EmojiHelper.h"
#include "text/component/RecordLinks.h"

namespace Tarnwick::UI {

std::unordered_map<std::u16string, std::shared_ptr<EmojiTexture>>& TextEmojiSource::Emojis() {
  static std::unordered_map<std::u16string, std::shared_ptr<EmojiTexture>> emojis;
  return emojis;
}

std::unordered_map<std::u16string, std::shared_ptr<QuadData>>& TextEmojiSource::QuadEmojis() {
  static std::unordered_map<std::u16string, std::shared_ptr<QuadData>> quads;
  return quads;
}

std::shared_ptr<QuadData> TextEmojiSource::MakeQuadData(
    const std::shared_ptr<engine::gfx::Texture>& texture) {
  auto quad = std::make_shared<QuadData>();
  // Without a texture the caller still gets a record, one with no sprite set here, so the result
  // is never null.
  if (!texture) return quad;
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  RecordLinks::SetSprite(quad, engine::Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0.5f}, 50));
  // A texture 64 pixels wide is lowered by 64 * 0.125 / 50 = 0.16.
  quad->Offset.y -= w * 0.125f / 50;
  return quad;
}

bool TextEmojiSource::IsEmoji(const std::u16string& text, size_t index) {
  return EmojiHelper::IsEmoji(text, index);
}

std::u16string TextEmojiSource::GetFirstEmoji(const std::u16string& text, size_t index) {
  return EmojiHelper::GetFirstEmoji(text, index);
}

std::shared_ptr<QuadData> TextEmojiSource::GetQuad(const std::u16string& sequence, int quality) {
  // A new sequence gets an empty slot from operator[], which the null test then fills.
  auto& bitmap = Emojis()[sequence];
  if (!bitmap) bitmap = std::make_shared<EmojiTexture>(sequence, quality, quality);
  auto& quad = QuadEmojis()[sequence];
  if (!quad) {
    quad = MakeQuadData(bitmap->texture());
    quad->Center = true;
  }
  return quad;
}

}  // namespace Tarnwick::UI
