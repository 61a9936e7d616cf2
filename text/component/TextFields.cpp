// The Text component's template fields. Fonts, materials and gradients are named by
#include <nlohmann/json.hpp>

// what TextData calls them; an unknown name is a load error.
#include "engine/Template.h"
#include "text/component/Text.h"
#include "text/component/TextData.h"

namespace Tarnwick::UI {

// Describe binds _fontStyle and _textAnchor by member only; the spelling of their values comes
// from here. The strings are independent of the C++ names, so renaming an enumerator need not
// touch existing templates.
void RegisterTextFields() {
  engine::EnumRegistry::Register<engine::FontStyle>({{"Normal", engine::FontStyle::Normal},
                                                     {"Bold", engine::FontStyle::Bold},
                                                     {"Italic", engine::FontStyle::Italic},
                                                     {"BoldAndItalic", engine::FontStyle::BoldAndItalic}});
  engine::EnumRegistry::Register<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                              {"UpperCenter", TextAnchor::UpperCenter},
                                              {"UpperRight", TextAnchor::UpperRight},
                                              {"MiddleLeft", TextAnchor::MiddleLeft},
                                              {"MiddleCenter", TextAnchor::MiddleCenter},
                                              {"MiddleRight", TextAnchor::MiddleRight},
                                              {"LowerLeft", TextAnchor::LowerLeft},
                                              {"LowerCenter", TextAnchor::LowerCenter},
                                              {"LowerRight", TextAnchor::LowerRight}});
}

// The keys are the names stored in templates, so changing one cuts existing templates off from the
// member. Plain values go through Field. The three Custom fields hold shared objects that a
// template can only name, so each looks its name up through TextData::Instance(), which may load
// the configuration on first use.
void TextFields::Describe(engine::FieldTable<Text>& t) {
  t.Field("_text", &Text::_text)
      .Field("_fontStyle", &Text::_fontStyle)
      .Field("_textAnchor", &Text::_textAnchor)
      .Field("_color", &Text::_color)
      .Field("_quality", &Text::_quality)
      .Field("_lineSpacing", &Text::_lineSpacing)
      .Field("_characterSpacing", &Text::_characterSpacing)
      .Field("_scale", &Text::_scale)
      .Field("_isGradientColor", &Text::_isGradientColor)
      .Field("_richText", &Text::_richText)
      .Field("_allowEmoji", &Text::_allowEmoji)
      .Field("_lineBreaking", &Text::_lineBreaking)
      .Field("_boundary", &Text::_boundary)
      .Field("Shadow", &Text::Shadow)
      .Field("ShadowColor", &Text::ShadowColor)
      .Field("ShadowOffset", &Text::ShadowOffset)
      .Field("Outline", &Text::Outline)
      .Field("OutlineColor", &Text::OutlineColor)
      .Field("OutlineOffset", &Text::OutlineOffset)
      .Custom("_font",
              [](Text& text, const engine::Json& j, engine::FieldContext& ctx) {
                // Null is accepted and leaves _font as it was.
                if (j.is_null()) return true;
                // The type is tested before get<std::string>(), which throws on anything but a
                // string; Fail reports through the context instead.
                if (!j.is_string()) return ctx.Fail("expected a font name");
                // The result is stored before it is tested, so an unknown name leaves _font null
                // as well as failing.
                text._font = TextData::Instance().FindFont(j.get<std::string>());
                if (!text._font) return ctx.Fail("no font '" + j.get<std::string>() + "' in Text/TextData");
                return true;
              })
      .Custom("_material",
              [](Text& text, const engine::Json& j, engine::FieldContext& ctx) {
                if (j.is_null()) return true;
                if (!j.is_string()) return ctx.Fail("expected a material name");
                // A material left null is a usable state: the outline and shadow then take
                // FontTexture::DefaultMaterial for the font.
                text._material = TextData::Instance().FindMaterial(j.get<std::string>());
                if (!text._material)
                  return ctx.Fail("no material '" + j.get<std::string>() + "' in Text/TextData");
                return true;
              })
      .Custom("_gradientData", [](Text& text, const engine::Json& j, engine::FieldContext& ctx) {
        if (j.is_null()) return true;
        if (!j.is_string()) return ctx.Fail("expected a gradient name");
        // Null is workable here too: SetGradient replaces a missing gradient with a
        // default-constructed GradientData.
        text._gradientData = TextData::Instance().FindGradient(j.get<std::string>());
        if (!text._gradientData)
          return ctx.Fail("no gradient '" + j.get<std::string>() + "' in Text/TextData");
        return true;
      });
}

}  // namespace Tarnwick::UI
