/*
 * Builds layout entries, from parse options or from another entry whose whole CharacterInfo, style
 * included, is then replaced.
 */
#include "text/markup/TextInfo.h"

namespace Tarnwick::UI {

TextInfo::TextInfo(const MarkupOptions& text) : Quality(text.Quality), Size(text.Scale) {
  CharacterInfo.style = text.FontStyle;
}

TextInfo::TextInfo(const TextInfo& other, const engine::CharacterInfo& glyph) : TextInfo(other) {
  CharacterInfo = glyph;
  QuadData.reset();
}

}  // namespace Tarnwick::UI
