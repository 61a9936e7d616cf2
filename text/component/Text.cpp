/*
 * Turns property changes into a redrawn label. Setters that affect the text or its layout skip an
 * unchanged value, store a new one and call Rebuild, which parses the string into shown characters
 * and style entries, lays them out and builds the mesh that Draw submits. A rebuilt font texture
 * takes a shorter path that refreshes only glyph data and mesh. The later steps work on the
 * _hyphenedText and _info left by the parse, so the order of the steps matters.
 */
#include "text/component/Text.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/UnicodeCategory.h"
#include "engine/gfx/RenderDevice.h"
#include "text/component/FontTexture.h"
#include "text/component/RecordLinks.h"
#include "text/component/TextData.h"
#include "text/component/TextEmojiSource.h"
#include "text/markup/MarkupParser.h"
#include "text/unicode/Unicode.h"

namespace Tarnwick::UI {

namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

// The engine's float comparison: below the larger of a millionth of the larger magnitude
// and eight times the smallest positive float.
bool Approximately(float a, float b) {
  // The comparison is strict, so the tiny second term is what makes 0 equal to 0. Near 1 the
  // tolerance is 0.000001.
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

bool IsWhiteSpace(char16_t c) {
  // Tab, line feed, carriage return and U+0085 are control characters in Unicode, not separators,
  // so the category test below would miss them.
  if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
  auto cat = engine::GetUnicodeCategory(c);
  return cat == engine::UnicodeCategory::Zs || cat == engine::UnicodeCategory::Zl ||
         cat == engine::UnicodeCategory::Zp;
}

bool IsSurrogateUnit(char16_t c) {
  // A character above U+FFFF takes two units, both in this range, so dropping the matching units
  // removes the whole character.
  return c >= 0xD800 && c <= 0xDFFF;
}

// Here rather than beside the field table, so linking the component always registers it.
}  // namespace

void RegisterTextComponent() {
  engine::ComponentRegistry::Register<Text>("Text", &TextFields::Describe);
}

std::unordered_map<std::u16string, std::shared_ptr<EmojiTexture>>& Text::Emojis() {
  return TextEmojiSource::Emojis();
}
std::unordered_map<std::u16string, std::shared_ptr<QuadData>>& Text::QuadEmojis() {
  return TextEmojiSource::QuadEmojis();
}

Text::Text() = default;

Text::~Text() {
  // Covers an object destroyed without OnDestroy; otherwise the event would keep a pointer to a
  // dead text. After OnDestroy the flag is false and nothing is removed twice.
  if (_subscribed) engine::Font::TextureRebuilt.Remove(this, &Text::OnFontTextureRebuilt);
}

void Text::Awake() {
  _textMesh.reset();
  // Runs before subscribing, so a font texture rebuilt during this first pass does not call back
  // into this object. Without a font it returns at once, but the subscription is still made.
  Rebuild();
  engine::Font::TextureRebuilt.Add(this, &Text::OnFontTextureRebuilt);
  _subscribed = true;
}

void Text::OnDestroy() {
  Quad::Materials.clear();
  if (_subscribed) engine::Font::TextureRebuilt.Remove(this, &Text::OnFontTextureRebuilt);
  _subscribed = false;
}

void Text::OnFontTextureRebuilt(engine::Font*) {
  // The font argument is ignored: a rebuild of any font's texture refreshes this text. The string
  // is not parsed again and RebuildTextInfo is not run.
  if (!_font) return;
  UpdateCharacterInfo();
  RebuildMesh();
}

// --- properties ---------------------------------------------------------------------

void Text::SetValue(std::string_view value) {
  if (_text == value) return;
  _text = std::string(value);
  Rebuild();
}

void Text::SetValue(const char* value) {
  SetValue(std::string_view(value ? value : ""));
}

void Text::SetColor(engine::Color value) {
  engine::Color stored = _color;
  float dr = value.r - stored.r, dg = value.g - stored.g, db = value.b - stored.b, da = value.a - stored.a;
  // The limit is on the squared distance to the stored 8-bit colour. One step in one channel gives
  // (1/255)² or about 0.000015, far above it, so a real step is not lost.
  if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
  _color = engine::Color32(value);
  Rebuild();
}

void Text::SetScale(float value) {
  if (Approximately(_scale, value)) return;
  // Zero and negative scales are stored as 0.0001, which keeps the scale above zero.
  _scale = std::clamp(value, 0.0001f, kLargest);
  Rebuild();
}

void Text::SetLineSpacing(float value) {
  if (Approximately(_lineSpacing, value)) return;
  _lineSpacing = std::clamp(value, 0.0f, kLargest);
  Rebuild();
}

void Text::SetCharacterSpacing(float value) {
  if (Approximately(_characterSpacing, value)) return;
  // Not clamped, unlike line spacing: a negative value is stored as given.
  _characterSpacing = value;
  Rebuild();
}

void Text::SetQuality(int value) {
  if (_quality == value) return;
  _quality = value;
  Rebuild();
}

void Text::SetFontStyle(engine::FontStyle value) {
  if (_fontStyle == value) return;
  _fontStyle = value;
  Rebuild();
}

void Text::SetTextAnchor(Tarnwick::UI::TextAnchor value) {
  if (_textAnchor == value) return;
  _textAnchor = value;
  Rebuild();
}

void Text::SetRichText(bool value) {
  if (_richText == value) return;
  _richText = value;
  Rebuild();
}

void Text::SetAllowEmoji(bool value) {
  if (_allowEmoji == value) return;
  _allowEmoji = value;
  Rebuild();
}

void Text::SetLineBreaking(bool value) {
  if (_lineBreaking == value) return;
  _lineBreaking = value;
  Rebuild();
}

void Text::SetBoundary(engine::Vector2 value) {
  if ((value - _boundary).SqrMagnitude() < 1e-10f) return;
  // Each side is held at 0.0001 or more, so the box has a positive width and height.
  _boundary = {std::clamp(value.x, 0.0001f, kLargest), std::clamp(value.y, 0.0001f, kLargest)};
  Rebuild();
}

std::vector<std::shared_ptr<engine::Font>> Text::AvailableFonts() {
  std::vector<std::shared_ptr<engine::Font>> fonts;
  for (const auto& f : TextData::Instance().Fonts)
    if (f) fonts.push_back(f);
  return fonts;
}

std::vector<std::shared_ptr<engine::gfx::Material>> Text::GetMaterialList(
    const std::shared_ptr<engine::Font>& font) {
  std::vector<std::shared_ptr<engine::gfx::Material>> list;
  // Without this, a null font would match entries whose Font is null.
  if (!font) return list;
  // Keeps the order of TextData.Materials, which matters because SetFont picks the first result.
  for (const auto& m : TextData::Instance().Materials)
    if (m && m->Font == font && m->Material) list.push_back(m->Material);
  return list;
}

void Text::SetFont(const std::shared_ptr<engine::Font>& value) {
  auto available = AvailableFonts();
  if (value == _font || available.empty()) return;
  // AvailableFonts leaves out null entries, so a null font is refused here and the current one
  // stays.
  if (std::find(available.begin(), available.end(), value) == available.end()) return;
  _font = value;
  auto materials = GetMaterialList(_font);
  if (materials.empty()) return;
  _material = materials.front();
  Rebuild();
}

void Text::SetMaterial(const std::shared_ptr<engine::gfx::Material>& value) {
  if (!_font) return;
  auto materials = GetMaterialList(_font);
  if (std::find(materials.begin(), materials.end(), value) == materials.end()) return;
  // Draw reads _material each time, so the change shows without a new mesh.
  _material = value;
}

void Text::SetVisible(bool value) {
  if (_isVisible == value) return;
  _isVisible = value;
  SetEnabled(value);
  // Sprites, outline copies and the shadow are objects with renderers of their own, so disabling
  // this component alone would leave them on screen.
  for (auto& q : Quads)
    if (q) q->SetVisible(value);
  for (auto& o : _outlineObjects)
    if (o && o->Renderer()) o->Renderer()->SetEnabled(value);
  if (_shadowObject && _shadowObject->GameObject() && _shadowObject->Renderer())
    _shadowObject->Renderer()->SetEnabled(value);
}

// --- the rebuild cycle --------------------------------------------------------------

void Text::Rebuild() {
  if (!_font) return;
  // Called on each rebuild, whichever property caused it, and before the parse, so the handler
  // sees the text with its tabs. A handler that sets another value starts a nested rebuild; the
  // outer one then goes on with the new _text.
  if (ValueChanged) ValueChanged(_text);
  ProcessText();
  RebuildTextInfo();
  RebuildMesh();
}

void Text::Init() {
  if (!_font) {
    const auto& fonts = TextData::Instance().Fonts;
    if (fonts.empty() || !fonts.front()) {
      engine::Log::Error("Font not found! Create new font.");
      return;
    }
    // The first listed font is the fallback. If there is none, the text stays unprocessed.
    _font = fonts.front();
  }
  ProcessText();
}

void Text::ProcessText() {
  std::string replaced;
  replaced.reserve(_text.size());
  // Going byte by byte cannot split a character, because the bytes of a multi-byte UTF-8 sequence
  // are all 0x80 or above. The result is written back to _text, so Value() returns the spaces in
  // place of the tabs.
  for (char c : _text) {
    if (c == '\t') {
      replaced += "    ";
    } else {
      replaced += c;
    }
  }
  _text = std::move(replaced);

  MarkupOptions options;
  options.RichText = _richText;
  options.AllowEmoji = _allowEmoji;
  options.FontStyle = _fontStyle;
  options.Scale = _scale;
  options.Quality = _quality;
  options.Color = _color;
  options.IsDynamicFont = !_font || _font->dynamic();
  TextEmojiSource emoji;
  MarkupParser parser(TextData::Instance().Tables(), &emoji);
  std::u16string shown = parser.ParseText(Unicode::Utf8ToUtf16(_text), options, &_info);

  // Entries stay where the parser put them: character i keeps entry i, so after a trim
  // or a dropped surrogate later characters take the styles of earlier ones.
  if (_lineBreaking) {
    // For "  ab " first stops at 2 and last at 4, leaving "ab". For an all-blank string first
    // reaches last and the result is empty.
    size_t first = 0, last = shown.size();
    while (first < last && IsWhiteSpace(shown[first])) ++first;
    while (last > first && IsWhiteSpace(shown[last - 1])) --last;
    shown = shown.substr(first, last - first);
  }
  if (!_allowEmoji) std::erase_if(shown, IsSurrogateUnit);
  _hyphenedText = std::move(shown);
  // Only grows the list: afterwards there is an entry for each unit of _hyphenedText, possibly
  // with spare ones at the end, so loops over characters must be bounded by the text.
  if (_info.size() < _hyphenedText.size()) _info.resize(_hyphenedText.size(), TextInfo(options));
  UpdateCharacterInfo();
}

// --- drawing ------------------------------------------------------------------------

engine::Bounds Text::bounds() const {
  // Without vertices the result is an empty box at the object's own position, not at the world
  // origin.
  if (!_textMesh || _textMesh->vertexCount() == 0) return {transform()->position(), {}};
  auto b = _textMesh->bounds();
  return {transform()->TransformPoint(b.center), b.size * 0.5f};
}

void Text::Draw(engine::gfx::RenderDevice& device, const engine::Camera&) {
  if (!_font || !_textMesh || _textTris.empty()) return;
  std::shared_ptr<engine::gfx::Material> material =
      _material ? _material : FontTexture::DefaultMaterial(_font.get());
  if (!material) return;
  // Set at each draw, so a font texture replaced since the last one is picked up.
  material->mainTexture = FontTexture::Get(_font.get());
  device.Submit(*_textMesh, *material, transform()->localToWorldMatrix());
}

std::vector<GradientAlphaKey> Text::GetGradientAlphaKeys() const {
  auto gradient = RecordLinks::GetGradient(_gradientData.get());
  return gradient ? gradient->alphaKeys() : Gradient().alphaKeys();
}

void Text::SetGradientAlphaKeys(std::vector<GradientAlphaKey> keys) {
  if (!_gradientData) return;
  auto gradient = RecordLinks::GetGradient(_gradientData.get());
  if (!gradient) {
    gradient = std::make_shared<Gradient>();
    // Linked before the keys are set, so later lookups by this record find the same gradient
    // object. Editing it in place shows the new keys to all who hold it, but only this text is
    // rebuilt here.
    RecordLinks::SetGradient(_gradientData, gradient);
  }
  gradient->SetAlphaKeys(std::move(keys));
  for (size_t i = 0; i < _hyphenedText.size(); ++i) SetGradient(_gradientData, static_cast<int>(i));
  RebuildMesh();
}

}  // namespace Tarnwick::UI
