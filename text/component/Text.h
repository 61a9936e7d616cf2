#pragma once
// The label component: draws its string as its own mesh from the glyphs of a font, with
// optional mark-up, emoji, inline sprites, wrapping and shrink-to-fit inside a box, and
// an outline and a drop shadow made of extra copies of the mesh. Main thread only.
//
// Every effective property change redoes the whole pipeline: parse, glyph fetch,
// layout, mesh. Positions and sizes are in local units; one em is a character's Size.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Font.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "text/component/EmojiTexture.h"
#include "text/component/Gradient.h"
#include "text/component/MeshObject.h"
#include "text/component/Quad.h"
#include "text/component/TextAnchor.h"
#include "text/markup/GradientData.h"
#include "text/markup/QuadData.h"
#include "text/markup/TextInfo.h"

namespace engine {
template <typename T>
class FieldTable;
}

namespace Tarnwick::UI {

class Text;
// The template field table of Text (TextFields.cpp).
struct TextFields {
  static void Describe(engine::FieldTable<Text>& table);
};

class Text : public engine::Renderer {
 public:
  static constexpr float TabSize = 4.0f;  // kept for the record: tabs become four spaces
  static std::unordered_map<std::u16string, std::shared_ptr<EmojiTexture>>& Emojis();
  static std::unordered_map<std::u16string, std::shared_ptr<QuadData>>& QuadEmojis();

  Text();
  ~Text() override;
  const char* TypeName() const override { return "Text"; }

  // --- properties: a setter that finds the value unchanged does nothing ---
  const std::string& Value() const { return _text; }
  void SetValue(std::string_view value);
  void SetValue(const char* value);  // null is stored as ""
  engine::Color Color() const { return _color; }
  void SetColor(engine::Color value);
  float Scale() const { return _scale; }
  void SetScale(float value);
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float value);
  float CharacterSpacing() const { return _characterSpacing; }
  void SetCharacterSpacing(float value);
  int Quality() const { return _quality; }
  void SetQuality(int value);
  engine::FontStyle FontStyle() const { return _fontStyle; }
  void SetFontStyle(engine::FontStyle value);
  Tarnwick::UI::TextAnchor TextAnchor() const { return _textAnchor; }
  void SetTextAnchor(Tarnwick::UI::TextAnchor value);
  bool RichText() const { return _richText; }
  void SetRichText(bool value);
  bool AllowEmoji() const { return _allowEmoji; }
  void SetAllowEmoji(bool value);
  bool LineBreaking() const { return _lineBreaking; }
  void SetLineBreaking(bool value);
  engine::Vector2 Boundary() const { return _boundary; }
  void SetBoundary(engine::Vector2 value);
  const std::shared_ptr<engine::Font>& Font() const { return _font; }
  // Only a font of TextData.Fonts; its first material, if any, comes with it.
  void SetFont(const std::shared_ptr<engine::Font>& value);
  const std::shared_ptr<engine::gfx::Material>& Material() const { return _material; }
  // Only a material listed for the current font; no rebuild.
  void SetMaterial(const std::shared_ptr<engine::gfx::Material>& value);
  bool Visible() const { return _isVisible; }
  void SetVisible(bool value);
  // The whole-text gradient and whether it is used (plain fields: no rebuild).
  bool IsGradientColor() const { return _isGradientColor; }
  void SetIsGradientColor(bool value) { _isGradientColor = value; }
  const std::shared_ptr<GradientData>& gradientData() const { return _gradientData; }
  void SetGradientData(std::shared_ptr<GradientData> value) { _gradientData = std::move(value); }

  float FactorSize = 1;  // shrink factor found by the layout

  // The fonts of TextData.Fonts that are present.
  static std::vector<std::shared_ptr<engine::Font>> AvailableFonts();
  static std::vector<std::shared_ptr<engine::gfx::Material>> GetMaterialList(
      const std::shared_ptr<engine::Font>& font);

  // --- layout measures ---
  float MaxWidthLine() const;
  engine::Vector2 TextSize() const;
  engine::Vector3 TextOffset() const;
  engine::Vector3 GetTextEndPosition() const;

  void Rebuild();
  // Picks the fallback font if none is set and processes the text (no layout or mesh).
  void Init();

  std::vector<GradientAlphaKey> GetGradientAlphaKeys() const;
  void SetGradientAlphaKeys(std::vector<GradientAlphaKey> keys);

  // --- plain fields ---
  std::function<void(const std::string&)> ValueChanged;
  std::vector<std::unique_ptr<Tarnwick::UI::Quad>> Quads;
  bool Shadow = false;
  engine::Color ShadowColor = engine::Color::black();
  engine::Vector2 ShadowOffset{0.04f, -0.04f};
  bool Outline = false;
  engine::Color OutlineColor = engine::Color::black();
  float OutlineOffset = 0.025f;

  // --- what the pipeline left, for the screens and for checks ---
  const std::u16string& hyphenedText() const { return _hyphenedText; }
  const std::vector<TextInfo>& info() const { return _info; }
  const std::vector<int>& lineBreaks() const { return _lineBreaks; }
  int lineCount() const { return _lineCount; }
  const std::vector<std::vector<size_t>>& lines() const { return _lines; }
  const engine::gfx::Mesh* textMesh() const { return _textMesh.get(); }
  const engine::gfx::Mesh* outlineMesh() const { return _outlineMesh.get(); }
  const engine::gfx::Mesh* shadowMesh() const { return _shadowMesh.get(); }
  const std::vector<std::unique_ptr<MeshObject>>& outlineObjects() const { return _outlineObjects; }
  const MeshObject* shadowObject() const { return _shadowObject.get(); }
  const std::vector<engine::Color32>& endColors() const { return _endCol; }

  // Geometry of an entry (corners in local units, before the block origin is added).
  static engine::Vector3 TopLeftVert(const TextInfo& e);
  static engine::Vector3 TopRightVert(const TextInfo& e);
  static engine::Vector3 BottomRightVert(const TextInfo& e);
  static engine::Vector3 BottomLeftVert(const TextInfo& e);
  static float Advance(const TextInfo& e, float characterSpacing, float divisor, bool isLast);
  int GetFontSize(const TextInfo& e) const;

  void Awake() override;
  void OnDestroy() override;
  engine::Bounds bounds() const override;
  void Draw(engine::gfx::RenderDevice& device, const engine::Camera& camera) override;

 private:
  friend struct TextFields;
  void ProcessText();
  void OnFontTextureRebuilt(engine::Font* font);

  // layout (TextLayout.cpp)
  void UpdateCharacterInfo();
  void RebuildTextInfo();
  void UpdateLines();
  void SetQuadToCenterOfLine();
  float GetCenterOfTheLine(const std::vector<size_t>& line) const;
  void LineBreaks();
  void HorizontalScale();
  void VerticalScale();
  void RedefinePositionCharacters();
  void ApplyOffsetDataToTextInfo();
  engine::Vector3 BlockOrigin() const;
  float FontRatio(int pixels) const;

  // mesh (TextMesh.cpp)
  void RebuildMesh();
  void SetMesh();
  void UpdateMesh();
  void SetColor(int vertex, engine::Color32 color);
  void SetColor(int first, int last, engine::Color32 color);
  void SetGradient(std::shared_ptr<GradientData> gradientData, int character);
  void CopyColors(engine::Color copyColor);
  void FillCopyMesh(std::shared_ptr<engine::gfx::Mesh>& mesh);
  void DrawOutline();
  void DrawShadow();
  void DestroyCopy(MeshObject* copy);

  std::string _text = "Text";
  std::shared_ptr<engine::Font> _font;
  engine::FontStyle _fontStyle = engine::FontStyle::Normal;
  Tarnwick::UI::TextAnchor _textAnchor = TextAnchor::MiddleCenter;
  std::shared_ptr<engine::gfx::Material> _material;
  engine::Color32 _color{255, 255, 255, 255};
  int _quality = 64;
  float _lineSpacing = 1;
  float _characterSpacing = 0;
  float _scale = 1;
  bool _isGradientColor = false;
  bool _richText = false;
  bool _allowEmoji = false;
  bool _lineBreaking = false;
  std::shared_ptr<GradientData> _gradientData;
  engine::Vector2 _boundary{2, 2};
  std::vector<std::unique_ptr<MeshObject>> _outlineObjects;
  std::unique_ptr<MeshObject> _shadowObject;

  std::u16string _hyphenedText;
  std::vector<TextInfo> _info;
  std::vector<int> _lineBreaks;
  std::vector<uint16_t> _textTris;
  std::vector<engine::Vector3> _endVerts;
  std::vector<engine::Color32> _endCol;
  std::vector<engine::Vector2> _endUv;
  std::shared_ptr<engine::gfx::Mesh> _textMesh, _outlineMesh, _shadowMesh;
  bool _isVisible = true;
  bool _subscribed = false;
  std::vector<size_t> _line;                // indices into _info of the line being collected
  std::vector<std::vector<size_t>> _lines;  // the lines, as indices into _info
  int _lineCount = 0;
};

}  // namespace Tarnwick::UI
