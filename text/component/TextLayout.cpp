// The layout of a Text: glyphs, lines, wrapping, shrink-to-fit, pen positions and the
// anchor. Glyph metrics are in pixels and become ems by dividing by the pixel size the
// glyph was requested at.
#include <algorithm>
#include <map>

#include "text/component/Text.h"

namespace Tarnwick::UI {

namespace {

// A corner of the glyph rectangle placed at the entry's pen position.
engine::Vector3 RelativePosition(const TextInfo& e, float x, float y) {
  // Size 0 means no glyph was supplied. All four corners then fall on the same point, so the patch
  // has no area and nothing is divided by zero.
  if (e.CharacterInfo.size == 0) return {};
  // With Size 2 and a glyph requested at 40 pixels, x = 10 lands 10 * 2 / 40 = 0.5 to the right of
  // the pen.
  return e.Position + engine::Vector3(x, y, 0) * (e.Size / static_cast<float>(e.CharacterInfo.size));
}

}  // namespace

engine::Vector3 Text::TopLeftVert(const TextInfo& e) {
  return RelativePosition(e, static_cast<float>(e.CharacterInfo.minX),
                          static_cast<float>(e.CharacterInfo.maxY));
}

// The one corner that also handles sprites, because line right edges and the end of the text are
// measured with it.
engine::Vector3 Text::TopRightVert(const TextInfo& e) {
  if (e.QuadData) {
    const QuadData& q = *e.QuadData;
    return e.Position + engine::Vector3(q.Size.x + q.Offset.x + q.AdditionalOffset.x,
                                        q.Size.y + q.Offset.y + q.AdditionalOffset.y,
                                        q.Offset.z + q.AdditionalOffset.z) *
                            e.Size;
  }
  return RelativePosition(e, static_cast<float>(e.CharacterInfo.maxX),
                          static_cast<float>(e.CharacterInfo.maxY));
}

engine::Vector3 Text::BottomRightVert(const TextInfo& e) {
  return RelativePosition(e, static_cast<float>(e.CharacterInfo.maxX),
                          static_cast<float>(e.CharacterInfo.minY));
}

engine::Vector3 Text::BottomLeftVert(const TextInfo& e) {
  return RelativePosition(e, static_cast<float>(e.CharacterInfo.minX),
                          static_cast<float>(e.CharacterInfo.minY));
}

// Returns how far the pen moves past an entry. The divisor is the pixel size the glyph metrics
// refer to; sprites are measured in multiples of Size and use neither the divisor nor the
// character spacing.
float Text::Advance(const TextInfo& e, float characterSpacing, float divisor, bool isLast) {
  if (e.QuadData) {
    const QuadData& q = *e.QuadData;
    return (q.Size.x + q.Advance + q.Offset.x + q.AdditionalOffset.x) * e.Size;
  }
  // A character the font did not supply has no glyph size: it adds nothing, as it draws nothing.
  if (!(divisor > 0)) return 0;
  const engine::CharacterInfo& g = e.CharacterInfo;
  // The last character counts only half the gap after its glyph. With glyphWidth 20, advance 26,
  // divisor 40 and Size 1 it adds (20 + 3) / 40 = 0.575 instead of 0.65.
  if (isLast) return e.Size * (g.glyphWidth + (g.advance - g.glyphWidth) / 2 + characterSpacing) / divisor;
  return (g.advance + characterSpacing) * e.Size / divisor;
}

// A non-dynamic font's own size wins, then the size the entry's glyph already has, and _quality
// serves entries that have no glyph yet.
int Text::GetFontSize(const TextInfo& e) const {
  if (_font && !_font->dynamic() && _font->fontSize() != 0) return _font->fontSize();
  if (e.CharacterInfo.size != 0) return e.CharacterInfo.size;
  return _quality;
}

// Turns font-wide pixel metrics into ems: a line height of 46 at font size 40 gives 1.15. Without
// a font or font size the result is 0.
float Text::FontRatio(int pixels) const {
  if (!_font || _font->fontSize() == 0) return 0;
  return static_cast<float>(pixels) / static_cast<float>(_font->fontSize());
}

void Text::UpdateCharacterInfo() {
  if (!_font) return;
  size_t n = _hyphenedText.size();
  // One request per pixel size and style, then one lookup per character.
  std::map<std::pair<int, int>, std::u16string> requests;
  std::vector<int> sizes(n);
  for (size_t i = 0; i < n; ++i) {
    sizes[i] = GetFontSize(_info[i]);
    requests[{sizes[i], static_cast<int>(_info[i].CharacterInfo.style)}].push_back(_hyphenedText[i]);
  }
  for (const auto& [key, chars] : requests)
    _font->RequestCharactersInTexture(std::u16string_view(chars), key.first,
                                      static_cast<engine::FontStyle>(key.second));
  // Each lookup uses the size its request was made with. When it fails the entry keeps its old
  // CharacterInfo, so a size of 0 survives and marks a character without a glyph.
  for (size_t i = 0; i < n; ++i) {
    char16_t c = _hyphenedText[i];
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // half a pair: no glyph
    engine::CharacterInfo glyph;
    if (_font->GetCharacterInfo(c, glyph, sizes[i], _info[i].CharacterInfo.style))
      _info[i].CharacterInfo = glyph;
  }
}

// The order matters. Centring reads _lines, and wrapping edits the text and regroups it.
// VerticalScale multiplies onto the factor HorizontalScale has set. RedefinePositionCharacters
// then multiplies that factor into every Size, so _info must hold unscaled sizes on entry, and the
// alignment needs the resulting positions and _lineBreaks.
void Text::RebuildTextInfo() {
  UpdateLines();
  if (_richText) SetQuadToCenterOfLine();
  if (_lineBreaking) LineBreaks();
  HorizontalScale();
  VerticalScale();
  RedefinePositionCharacters();
  ApplyOffsetDataToTextInfo();
}

// A line feed belongs to the line it ends: "ab\ncd" gives {0, 1, 2} and {3, 4}. A trailing line
// feed opens no further line.
void Text::UpdateLines() {
  _line.clear();
  _lines.clear();
  for (size_t i = 0; i < _hyphenedText.size(); ++i) {
    _line.push_back(i);
    if (_hyphenedText[i] == u'\n') {
      _lines.push_back(_line);
      _line.clear();
    }
  }
  if (!_line.empty()) _lines.push_back(_line);
  _lineCount = static_cast<int>(_lines.size());
}

void Text::SetQuadToCenterOfLine() {
  for (const auto& line : _lines) {
    if (line.size() == 1) return;
    for (size_t index : line) {
      TextInfo& e = _info[index];
      if (!e.QuadData || !e.QuadData->Center || e.Size == 0) continue;
      // Written into the shared record: every text using this sprite sees the last centring.
      e.QuadData->Offset.y = GetCenterOfTheLine(line) / e.Size - e.QuadData->Size.y * 0.5f;
    }
  }
}

// Both extremes start at 0, so the baseline is always included and a line of sprites alone has its
// centre at 0. With maxY 30, minY -10, Size 1 and _quality 40 the result is (0.75 - 0.25) / 2 =
// 0.25.
float Text::GetCenterOfTheLine(const std::vector<size_t>& line) const {
  if (_quality == 0) return 0;
  float top = 0, bottom = 0, quality = static_cast<float>(_quality);
  for (size_t index : line) {
    const TextInfo& e = _info[index];
    if (e.QuadData) continue;
    top = std::max(top, e.CharacterInfo.maxY * e.Size / quality);
    bottom = std::min(bottom, e.CharacterInfo.minY * e.Size / quality);
  }
  return (top + bottom) / 2;
}

// Greedy wrapping that overwrites a space with a line feed. The text keeps its length, so indices
// into _info stay valid.
void Text::LineBreaks() {
  FactorSize = 1;
  float width = 0;
  const float quality = static_cast<float>(_quality);
  for (size_t i = 0; i < _hyphenedText.size(); ++i) {
    int size = GetFontSize(_info[i]);
    engine::CharacterInfo lineFeed;
    _font->RequestCharactersInTexture(std::u16string_view(u"\n"), size, engine::FontStyle::Normal);
    _font->GetCharacterInfo(U'\n', lineFeed, size, engine::FontStyle::Normal);
    if (_hyphenedText[i] == u'\n') {
      width = 0;
    } else {
      width += Advance(_info[i], _characterSpacing, quality, false);
    }
    if (width <= _boundary.x) continue;
    // Back to the nearest space, across earlier lines too; index 0 never breaks.
    for (size_t j = i; j >= 1; --j) {
      if (_hyphenedText[j] != u' ') continue;
      _hyphenedText[j] = u'\n';
      // When the space is the last character there is no next entry, and the index is clamped to
      // its own.
      const TextInfo& next = _info[std::min(j + 1, _info.size() - 1)];
      TextInfo replacement(next, lineFeed);
      _info[j] = replacement;
      // The loop's increment resumes at j + 1, so characters carried to the new line are measured
      // again from width 0. If no space is found the width keeps growing, and the break comes at
      // the first space after the long word.
      i = j;  // the scan goes on after the new break
      width = 0;
      break;
    }
  }
  UpdateLines();
}

float Text::MaxWidthLine() const {
  float best = 0, sum = 0;
  size_t n = _hyphenedText.size();
  for (size_t i = 0; i < n; ++i) {
    if (_hyphenedText[i] == u'\n') {
      best = std::max(best, sum);
      sum = 0;
      continue;
    }
    const TextInfo& e = _info[i];
    sum += Advance(e, _characterSpacing, static_cast<float>(e.CharacterInfo.size), i + 1 == n);
  }
  return std::max(std::max(best, sum), 0.0f);
}

// The width already contains the shrink once Size has been scaled, so only the height is
// multiplied by FactorSize. With _scale 2, line height 1.2, _lineSpacing 1 and three lines the
// height is 2 * (1.2 + 2) = 6.4 at factor 1.
engine::Vector2 Text::TextSize() const {
  float lineHeight = _font ? FontRatio(_font->lineHeight()) : 0;
  return {MaxWidthLine(),
          FactorSize * _scale * (lineHeight + _lineSpacing * static_cast<float>(_lineCount - 1))};
}

void Text::HorizontalScale() {
  float width = MaxWidthLine();
  // Text is shrunk but never enlarged: width 8 in a boundary of 6 gives 0.75, width 4 gives 1.
  FactorSize = width > 0 ? std::clamp(_boundary.x / width, 0.0f, 1.0f) : 1.0f;
}

void Text::VerticalScale() {
  if (_lines.empty() || _lines.front().empty()) return;
  // This height already includes the horizontal factor, so only the remaining excess is taken off.
  // At factor 0.75, a height of 4 in a boundary of 3 leads to 0.5625.
  float h = TextSize().y;
  if (h > 0) FactorSize *= std::clamp(_boundary.y / h, 0.0f, 1.0f);
}

void Text::RedefinePositionCharacters() {
  engine::Vector3 pen;
  _lineBreaks.clear();
  int n = static_cast<int>(_hyphenedText.size());
  for (int i = 0; i < n; ++i) {
    TextInfo& e = _info[static_cast<size_t>(i)];
    // Size is scaled before Advance reads it, so the pen moves in scaled steps.
    e.Size *= FactorSize;
    e.Position = pen;
    if (_hyphenedText[static_cast<size_t>(i)] == u'\n') {
      // Records the last character before the line feed: "ab\ncd" yields 1 here and 4 from the
      // final character.
      _lineBreaks.push_back(i == 0 ? 0 : i - 1);
      pen = {0, pen.y - _lineSpacing * _scale * FactorSize, 0};
    } else if (i == n - 1) {
      _lineBreaks.push_back(i);
    } else {
      pen.x += Advance(e, _characterSpacing, static_cast<float>(GetFontSize(e)), false);
    }
  }
  // Text starting with two line feeds records index 0 twice; a repeat would be treated as another
  // line below.
  std::vector<int> unique;
  for (int v : _lineBreaks)
    if (std::find(unique.begin(), unique.end(), v) == unique.end()) unique.push_back(v);
  _lineBreaks = std::move(unique);
}

// Aligns lines against the widest one, then moves the whole block so that its right edge lies at x
// = 0. BlockOrigin relies on that edge.
void Text::ApplyOffsetDataToTextInfo() {
  if (_lineBreaks.empty()) return;
  float right = -std::numeric_limits<float>::max();
  for (int lb : _lineBreaks) right = std::max(right, TopRightVert(_info[static_cast<size_t>(lb)]).x);
  bool centre = _textAnchor == TextAnchor::UpperCenter || _textAnchor == TextAnchor::MiddleCenter ||
                _textAnchor == TextAnchor::LowerCenter;
  bool rightAligned = _textAnchor == TextAnchor::UpperRight || _textAnchor == TextAnchor::MiddleRight ||
                      _textAnchor == TextAnchor::LowerRight;
  size_t start = 0;
  for (int lb : _lineBreaks) {
    auto end = static_cast<size_t>(lb);
    float lineRight = TopRightVert(_info[end]).x;
    // With right edges at 10 and 6, the shorter line moves by 2 when centred and by 4 when
    // right-aligned.
    float shift = centre ? (right - lineRight) / 2 : rightAligned ? right - lineRight : 0;
    for (size_t k = start; k <= end && k < _info.size(); ++k) _info[k].Position.x += shift;
    start = end + 1;
  }
  for (size_t k = 0; k < _hyphenedText.size(); ++k) _info[k].Position.x -= right;
}

// Gives the centre of the text block relative to the centre of the boundary. A block 4 wide in a
// boundary of 10 gets x = -3 when left-aligned.
engine::Vector3 Text::TextOffset() const {
  engine::Vector2 size = TextSize();
  float w = size.x, h = size.y, bx = _boundary.x, by = _boundary.y;
  float left = (w - bx) / 2, rightX = (bx - w) / 2, up = (by - h) / 2, down = (h - by) / 2;
  switch (_textAnchor) {
    case TextAnchor::UpperLeft:
      return {left, up, 0};
    case TextAnchor::UpperCenter:
      return {0, up, 0};
    case TextAnchor::UpperRight:
      return {rightX, up, 0};
    case TextAnchor::MiddleLeft:
      return {left, 0, 0};
    case TextAnchor::MiddleCenter:
      return {0, 0, 0};
    case TextAnchor::MiddleRight:
      return {rightX, 0, 0};
    case TextAnchor::LowerLeft:
      return {left, down, 0};
    case TextAnchor::LowerCenter:
      return {0, down, 0};
    case TextAnchor::LowerRight:
      return {rightX, down, 0};
  }
  return {};
}

// Maps layout positions to object space: x = 0 is the block's right edge, hence the added half
// width, and y = 0 is the first baseline, one ascent below the top.
engine::Vector3 Text::BlockOrigin() const {
  engine::Vector3 offset = TextOffset();
  engine::Vector2 size = TextSize();
  float ascent = _font ? FontRatio(_font->ascent()) : 0;
  return {offset.x + size.x / 2, offset.y + size.y / 2 - FactorSize * _scale * ascent, offset.z};
}

engine::Vector3 Text::GetTextEndPosition() const {
  engine::Vector3 offset = TextOffset();
  engine::Vector2 size = TextSize();
  float ascent = _font ? FontRatio(_font->ascent()) : 0;
  // Half the ascent, where BlockOrigin takes all of it, puts the point above the last line's
  // baseline instead of on it.
  engine::Vector3 p{offset.x + size.x / 2, offset.y + size.y / 2 - FactorSize * _scale * ascent * 0.5f,
                    offset.z};
  if (_lines.empty() || _lines.back().empty()) return p;
  const TextInfo& last = _info[_lines.back().back()];
  return p + engine::Vector3(TopRightVert(last).x, last.Position.y, last.Position.z);
}

}  // namespace Tarnwick::UI
