// Any text through the mark-up parser with every flag combination: no crash, no
// hang, and at least one layout entry per displayed character.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text/markup/MarkupParser.h"
#include "text/unicode/Unicode.h"

namespace {

std::shared_ptr<Tarnwick::UI::QuadData> Quad(const char* name) {
  auto quad = std::make_shared<Tarnwick::UI::QuadData>();
  quad->Name = name;
  return quad;
}

// Surrogate pairs count as emoji so the emoji path is exercised too.
class PairEmoji : public Tarnwick::UI::IEmojiSource {
 public:
  bool IsEmoji(const std::u16string& text, size_t index) override {
    return text[index] >= 0xD800 && text[index] <= 0xDBFF;
  }
  std::u16string GetFirstEmoji(const std::u16string& text, size_t index) override {
    return text.substr(index, 2);
  }
  std::shared_ptr<Tarnwick::UI::QuadData> GetQuad(const std::u16string&, int) override {
    return Quad("emoji");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::shared_ptr<Tarnwick::UI::ColorData>> colors = {
      std::make_shared<Tarnwick::UI::ColorData>(), nullptr};
  static const std::vector<std::shared_ptr<Tarnwick::UI::GradientData>> gradients = {
      std::make_shared<Tarnwick::UI::GradientData>(), nullptr};
  static const std::vector<std::shared_ptr<Tarnwick::UI::QuadData>> quads = {Quad("Coin"), nullptr, Quad("")};
  PairEmoji emoji;
  Tarnwick::UI::MarkupParser parser({colors, gradients, quads}, &emoji);
  std::u16string text =
      Tarnwick::Unicode::Utf8ToUtf16(std::string(reinterpret_cast<const char*>(data), size));
  for (int flags = 0; flags < 8; ++flags) {
    Tarnwick::UI::MarkupOptions options;
    options.RichText = flags & 1;
    options.AllowEmoji = flags & 2;
    options.IsDynamicFont = flags & 4;
    std::vector<Tarnwick::UI::TextInfo> info;
    std::u16string shown = parser.ParseText(text, options, &info);
    if (info.size() < shown.size() || info.size() > shown.size() + 1) __builtin_trap();
  }
  return 0;
}
