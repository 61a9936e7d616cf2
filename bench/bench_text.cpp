// links: game_text
// One rebuild of a 200-character label with colour, size and bold mark-up: parse, glyph
// fetch, layout and mesh. Its glyphs are in the font's atlas after the first build, so the
// loop should leave the atlas version alone; the counter shows whether it did.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "text/component/Text.h"
#include "text/component/TextData.h"

namespace {

using Tarnwick::UI::Text;

// 200 characters without the tags, wrapping over several lines.
std::string Label(char last) {
  std::string s =
      "The <c=red>runner</c> leaps over <b>every</b> beat of the <s=1.5>drum</s>, lands on "
      "the <c=33CCFF>next</c> tile and runs on. Miss one and the <b><c=yellow>floor</c></b> "
      "falls away; catch them <s=0.8>all</s> and the crowd sings along to the very end of the song, "
      "once again: ";
  s += last;
  return s;
}

void BM_LabelRebuild(benchmark::State& state) {
  engine::AppConfig config;
  config.headless = true;
  config.firstScene = "";
  config.assetsDir = RR_ASSETS_DIR;
  config.dataDir = (std::filesystem::temp_directory_path() / "rr-bench-text").string();
  engine::Application::Init(config);
  {
    auto font = Tarnwick::UI::TextData::Instance().FindFont("DejaVuSans");
    if (!font) {
      state.SkipWithError("font DejaVuSans not found");
      engine::Application::Shutdown();
      return;
    }
    auto* text = engine::GameObject::Create("Label")->AddComponent<Text>();
    text->SetFont(font);
    text->SetRichText(true);
    text->SetLineBreaking(true);
    text->SetBoundary({6, 4});
    text->SetScale(0.3f);
    // Both endings are built once so every glyph the loop needs is already rasterised.
    text->SetValue(Label('A'));
    text->SetValue(Label('B'));
    const uint64_t versionBefore = font->atlas().version();

    bool flip = false;
    for (auto _ : state) {
      flip = !flip;
      text->SetValue(Label(flip ? 'A' : 'B'));  // a changed value rebuilds the whole label
      benchmark::DoNotOptimize(text->textMesh());
    }
    state.counters["visible_chars"] = static_cast<double>(text->info().size());
    state.counters["lines"] = text->lineCount();
    state.counters["vertices"] = text->textMesh() ? text->textMesh()->vertexCount() : 0;
    state.counters["atlas_version_changes"] = static_cast<double>(font->atlas().version() - versionBefore);
  }
  engine::Application::Shutdown();
}
BENCHMARK(BM_LabelRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
