/*
 * Rewrites a text in place while walking it once, and records the running style for each character
 * left in it. ParseText looks at the current index for an emoji, then for a tag; either one is
 * replaced in the text, may update the running entry, and leaves the index where it is, so that
 * what now stands there is examined next. An ordinary character is stored and the index moves on.
 * Colours and sizes are read by GetColor and TryParseNumber, while AddStyle and SubtractStyle work
 * out bold and italic.
 */
#include "text/markup/MarkupParser.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "text/unicode/Unicode.h"

namespace Tarnwick::UI {
namespace {

// Size and AbsoluteSize differ only in unit: the first is multiplied by the scale, the second
// taken as it is.
enum class Tag {
  Break,
  Color,
  ColorEnd,
  Size,
  AbsoluteSize,
  SizeEnd,
  Quad,
  Bold,
  BoldEnd,
  Italic,
  ItalicEnd
};

// Keyed by the tag's text up to and including "=" or, without a value, ">".
const std::unordered_map<std::u16string, Tag>& TagTable() {
  static const std::unordered_map<std::u16string, Tag> table = {
      {u"<br>", Tag::Break},          {u"<c=", Tag::Color},
      {u"</c>", Tag::ColorEnd},       {u"<s=", Tag::Size},
      {u"<size=", Tag::AbsoluteSize}, {u"</s>", Tag::SizeEnd},
      {u"</size>", Tag::SizeEnd},     {u"<q=", Tag::Quad},
      {u"<quad=", Tag::Quad},         {u"<b>", Tag::Bold},
      {u"</b>", Tag::BoldEnd},        {u"<i>", Tag::Italic},
      {u"</i>", Tag::ItalicEnd},
  };
  return table;
}

}  // namespace

// Neither the lists behind the table views nor the emoji source is owned, so both must outlive the
// parser.
MarkupParser::MarkupParser(MarkupTables tables, IEmojiSource* emoji) : _tables(tables), _emoji(emoji) {}

std::u16string MarkupParser::ParseText(std::u16string text, const MarkupOptions& options,
                                       std::vector<TextInfo>* info) const {
  info->clear();
  TextInfo running(options);
  // Each displayed character keeps the entry of its last examination: a tag or an
  // emoji stores at its index and the same index is examined again.
  auto store = [&](size_t index) {
    // In "<b>a" the tag pushes entry 0 and then "a" overwrites it, so the tag adds no entry of its
    // own.
    if (info->size() == index + 1) {
      info->back() = running;
    } else {
      info->push_back(running);
    }
  };

  size_t index = 0;
  while (index < text.size()) {
    // The placeholder itself is never an emoji, so the loop always moves on.
    if (options.AllowEmoji && _emoji != nullptr && text[index] != kPlaceholder &&
        _emoji->IsEmoji(text, index)) {
      std::u16string sequence = _emoji->GetFirstEmoji(text, index);
      size_t length = std::min(sequence.size(), text.size() - index);
      // An empty sequence falls through as ordinary text; replacing it would put placeholders in
      // front of the same character without end.
      if (length > 0) {
        running.QuadData = _emoji->GetQuad(sequence, options.Quality);
        text.erase(index, length);
        store(index);
        text.insert(index, 1, kPlaceholder);
        continue;
      }
    }

    if (options.RichText && text[index] == u'<') {
      size_t close = text.find(u'>', index);
      if (close != std::u16string::npos) {
        size_t equals = text.find(u'=', index);
        // An "=" after the ">" belongs to later text: in "<b>x=1" the key is "<b>", while
        // "<size=20>" gives the key "<size=" and the value "20".
        if (equals > close) equals = std::u16string::npos;
        size_t keyEnd = equals != std::u16string::npos ? equals : close;
        auto tag = TagTable().find(text.substr(index, keyEnd - index + 1));
        if (tag != TagTable().end()) {
          std::u16string value =
              equals != std::u16string::npos ? text.substr(equals + 1, close - equals - 1) : std::u16string();
          std::u16string replacement;
          switch (tag->second) {
            case Tag::Break:
              replacement = u"\n";
              break;
            case Tag::Color: {
              running.ColorData.reset();
              running.GradientData.reset();
              std::string name = Unicode::Utf16ToUtf8(value);
              // The last gradient of that name wins over any colour.
              for (auto it = _tables.Gradients.rbegin(); it != _tables.Gradients.rend(); ++it) {
                if (*it && (*it)->Name == name) {
                  running.GradientData = *it;
                  break;
                }
              }
              if (!running.GradientData) running.ColorData = GetColor(name, options.Color);
              break;
            }
            case Tag::ColorEnd:
              running.ColorData.reset();
              running.GradientData.reset();
              break;
            case Tag::Size:
            case Tag::AbsoluteSize: {
              double number = 0;
              if (TryParseNumber(value, &number)) {
                // With a scale of 30, "<s=2>" gives 60 and "<size=2>" gives 2; an unreadable
                // number keeps the running size, yet the tag still disappears.
                running.Size = static_cast<float>(tag->second == Tag::Size ? number * options.Scale : number);
              }
              break;
            }
            case Tag::SizeEnd:
              // Back to the base size, not to the size before the last opening tag.
              running.Size = options.Scale;
              break;
            case Tag::Quad:
              if (!running.QuadData) {
                std::string name = Unicode::Utf16ToUtf8(value);
                for (const auto& quad : _tables.Quads) {
                  if (quad && quad->Name == name) {
                    running.QuadData = quad;
                    // Only a match leaves a character behind; with an unknown name the whole tag
                    // vanishes.
                    replacement.push_back(kPlaceholder);
                    break;
                  }
                }
              }
              break;
            case Tag::Bold:
              running.CharacterInfo.style =
                  AddStyle(running.CharacterInfo.style, engine::FontStyle::Bold, options.IsDynamicFont);
              break;
            case Tag::BoldEnd:
              running.CharacterInfo.style =
                  SubtractStyle(running.CharacterInfo.style, engine::FontStyle::Bold, options.IsDynamicFont);
              break;
            case Tag::Italic:
              running.CharacterInfo.style =
                  AddStyle(running.CharacterInfo.style, engine::FontStyle::Italic, options.IsDynamicFont);
              break;
            case Tag::ItalicEnd:
              running.CharacterInfo.style = SubtractStyle(running.CharacterInfo.style,
                                                          engine::FontStyle::Italic, options.IsDynamicFont);
              break;
          }
          text.replace(index, close - index + 1, replacement);
          store(index);
          continue;
        }
      }
    }

    store(index);
    // A picture belongs to one character only, whereas colour, size and style run on.
    running.QuadData.reset();
    ++index;
  }
  return text;
}

engine::FontStyle MarkupParser::AddStyle(engine::FontStyle oldStyle, engine::FontStyle newStyle,
                                         bool isDynamicFont) {
  if (!isDynamicFont) return engine::FontStyle::Normal;
  // The style is used as two bit flags, so adding one already set changes nothing.
  return static_cast<engine::FontStyle>((static_cast<int>(oldStyle) | static_cast<int>(newStyle)) & 3);
}

engine::FontStyle MarkupParser::SubtractStyle(engine::FontStyle oldStyle, engine::FontStyle subStyle,
                                              bool isDynamicFont) {
  if (!isDynamicFont) return engine::FontStyle::Normal;
  // Clears the flag however many opening tags came before, even when the style came from the
  // options.
  return static_cast<engine::FontStyle>(static_cast<int>(oldStyle) & ~static_cast<int>(subStyle) & 3);
}

}  // namespace Tarnwick::UI
