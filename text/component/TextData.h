#pragma once
// The shared text configuration "Text/TextData": the fonts a text may use, the
// materials allowed per font, and the named colours, gradients and inline sprites of
// the mark-up. Loaded on first use; without the asset an empty configuration is used.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "text/component/MaterialData.h"
#include "text/markup/ColorData.h"
#include "text/markup/GradientData.h"
#include "text/markup/MarkupTables.h"
#include "text/markup/QuadData.h"

namespace Tarnwick::UI {

class TextData {
 public:
  static constexpr const char* kResourcePath = "Text/TextData";
  // Where the authoring tools keep text materials and gradients.
  static constexpr const char* MaterialsPath = "assets/Text/Materials";
  static constexpr const char* GradientsPath = "assets/Text/Gradients";

  // The loaded configuration, or an empty one when the asset is missing.
  static TextData& Instance();
  // Replaces the configuration (tests, tools); null goes back to loading the asset.
  static void SetInstance(std::shared_ptr<TextData> data);

  // Builds a configuration from its JSON. Entries that do not read are logged with
  // their place in the file and left out; the rest still load.
  static std::shared_ptr<TextData> FromJson(const nlohmann::json& json, const std::string& file);

  std::vector<std::shared_ptr<engine::Font>> Fonts;
  std::vector<std::shared_ptr<MaterialData>> Materials;
  std::vector<std::shared_ptr<ColorData>> Colors;
  std::vector<std::shared_ptr<GradientData>> Gradients;
  std::vector<std::shared_ptr<QuadData>> Quads;

  MarkupTables Tables() const { return {Colors, Gradients, Quads}; }
  // Lookups by name for the template fields; null when nothing has that name.
  std::shared_ptr<engine::Font> FindFont(const std::string& name) const;
  std::shared_ptr<engine::gfx::Material> FindMaterial(const std::string& name) const;
  std::shared_ptr<GradientData> FindGradient(const std::string& name) const;

 private:
  static std::shared_ptr<TextData>& Slot();
};

}  // namespace Tarnwick::UI
