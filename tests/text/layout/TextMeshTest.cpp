// The text mesh: patches, colours, gradients, outline and shadow copies, visibility.
#include <gtest/gtest.h>

#include "TextTestFont.h"
#include "text/component/RecordLinks.h"
#include "text/component/Text.h"

using Tarnwick::UI::GradientData;
using Tarnwick::UI::Text;
using text_test::TextFixture;

namespace {

// Every shown character owns four vertices, spaces included, so character 2 starts at vertex 8.
// Only the first of the four colours is returned, and the index isn't checked against the mesh
// size.
engine::Color32 Col(const Text* t, size_t character) {
  return t->textMesh()->colors()[character * 4];
}

// A gradient from black at 0 to white at 1 (alpha keys 1 then 0.5), linked to a record.
std::shared_ptr<GradientData> Ramp(const std::string& name) {
  // Each call makes a new record with its own gradient, so changing the keys in one test can't
  // affect another.
  auto data = std::make_shared<GradientData>();
  data->Name = name;
  auto g = std::make_shared<Tarnwick::UI::Gradient>();
  // Colour and alpha run in opposite directions: from black and opaque at 0 to white and half
  // transparent at 1.
  g->SetKeys({{engine::Color::black(), 0}, {engine::Color::white(), 1}}, {{1, 0}, {0.5f, 1}});
  Tarnwick::UI::RecordLinks::SetGradient(data, g);
  return data;
}

TEST_F(TextFixture, OneQuadPerDrawnCharacterAndNoneForSpaces) {
  Text* t = MakeText("a b");
  // The space keeps its four vertices (3 * 4 = 12) but gets no triangles, which leaves 2 glyphs *
  // 6 indices = 12.
  EXPECT_EQ(t->textMesh()->vertexCount(), 12);
  EXPECT_EQ(t->textMesh()->triangles().size(), 12u);
  EXPECT_EQ(Col(t, 1), engine::Color32(0, 0, 0, 0));  // the space is left untouched
  t->SetValue("   ");
  EXPECT_TRUE(t->textMesh()->triangles().empty());
  EXPECT_TRUE(t->enabled());  // the string is not empty
  t->SetValue("");
  EXPECT_FALSE(t->enabled());
}

TEST_F(TextFixture, ColourPriorityIsTagGradientTagColourTextGradientBase) {
  // A tag finds its gradient by name in the configuration, so "ramp" must be listed there. "whole"
  // is handed to the text directly and needs no entry.
  data().Gradients.push_back(Ramp("ramp"));
  Text* t = MakeText("");
  t->SetRichText(true);
  t->SetGradientData(Ramp("whole"));
  t->SetIsGradientColor(true);
  t->SetColor(engine::Color::blue());
  t->SetValue("<c=red>a</c><c=ramp>b</c>c");
  EXPECT_EQ(Col(t, 0), engine::Color32(255, 0, 0, 255));
  engine::Color32 b = Col(t, 1);
  EXPECT_EQ(b.r, b.g);                                    // a grey from the ramp, not blue
  EXPECT_NE(Col(t, 2), engine::Color32(0, 0, 255, 255));  // the whole-text gradient, not the base
  t->SetIsGradientColor(false);
  t->Rebuild();
  EXPECT_EQ(Col(t, 2), engine::Color32(0, 0, 255, 255));
}

TEST_F(TextFixture, HorizontalGradientSamplesTheFractionOfPositionTimesSpread) {
  // Upper right in a 10-wide box: the glyph spans x 4.5 to 5; spread 0.1 per em.
  Text* t = MakeText("a", {10, 2});
  // The box is centred on x = 0, so its right edge, and with it the right side of the glyph, lies
  // at x = 5.
  t->SetTextAnchor(Tarnwick::UI::TextAnchor::UpperRight);
  t->SetGradientData(Ramp("h"));
  t->SetIsGradientColor(true);
  t->Rebuild();
  const auto& v = t->textMesh()->vertices();
  const auto& c = t->textMesh()->colors();
  ASSERT_FLOAT_EQ(v[1].x, 5);
  // Vertex 1 is the right corner: 5 * 0.1 = 0.5, and 0.5 * 255 = 127.5 rounds to 128. The left
  // corner gives 0.45 * 255 = 114.75, so 115.
  EXPECT_EQ(c[1].r, 128);  // 0.5
  ASSERT_FLOAT_EQ(v[0].x, 4.5f);
  EXPECT_EQ(c[0].r, 115);  // 0.45
  // Negative positions wrap into [0, 1): x = -5 .. -4.5 samples 0.5 .. 0.55, not -0.5.
  t->SetTextAnchor(Tarnwick::UI::TextAnchor::UpperLeft);
  // -5 * 0.1 = -0.5 wraps to 0.5, which is 128 again. The right corner at -4.5 gives -0.45, which
  // wraps to 0.55 and so to 140.
  EXPECT_FLOAT_EQ(t->textMesh()->vertices()[0].x, -5);
  EXPECT_EQ(t->textMesh()->colors()[0].r, 128);
  EXPECT_EQ(t->textMesh()->colors()[1].r, 140);
}

TEST_F(TextFixture, VerticalSmoothGradientTakesTheEndAlphasTopAndBottom) {
  auto g = Ramp("v");
  g->Direction = GradientData::GradientDirection::Vertical;
  g->GradientSpread = 0.25f;
  Text* t = MakeText("a");
  t->SetGradientData(g);
  t->SetIsGradientColor(true);
  t->Rebuild();
  const auto& c = t->textMesh()->colors();
  // Alpha is not sampled at the same place as the colour: at t = 0.25 the ramp's alpha would be
  // 0.875, about 223. The top vertices take the first key and the bottom ones the last, whatever
  // the spread.
  EXPECT_EQ(c[0].a, 255);  // first alpha key
  EXPECT_EQ(c[1].a, 255);
  EXPECT_EQ(c[2].a, 128);      // last alpha key
  EXPECT_NEAR(c[0].r, 64, 1);  // baseline 0 plus one em: t = 0.25
  // The bottom vertices sit on the baseline, so t = 0 and the colour is the ramp's black.
  EXPECT_EQ(c[3].r, 0);
}

TEST_F(TextFixture, OutlineFadesWithTheTextAndShrinksWithIt) {
  Text* t = MakeText("aa");
  t->Outline = true;
  // Outline is a plain field, so it is this colour change that rebuilds the text and creates the
  // copies. 128/255 is an exact 8-bit step and survives storage unrounded.
  t->SetColor({1, 1, 1, 128 / 255.0f});
  ASSERT_EQ(t->outlineObjects().size(), 8u);
  EXPECT_EQ(t->outlineMesh()->colors()[0], engine::Color32(0, 0, 0, 128));
  EXPECT_EQ(t->outlineObjects()[0]->GameObject()->name(), "Outline");
  EXPECT_EQ(t->outlineObjects()[4]->GameObject()->transform()->localPosition(),
            engine::Vector3(0.025f, 0, 0.02f));
  // Shrunk to a half: offsets halve too.
  t->SetBoundary({0.5f, 100});
  // "aa" is 1 wide in a box 0.5 wide, hence the factor 0.5. The offset 0.025 becomes 0.0125, and
  // the depth 0.02 becomes 0.01.
  ASSERT_FLOAT_EQ(t->FactorSize, 0.5f);
  auto p = t->outlineObjects()[2]->GameObject()->transform()->localPosition();
  EXPECT_FLOAT_EQ(p.y, 0.0125f);
  EXPECT_FLOAT_EQ(p.z, 0.01f);
  // Off removes all eight; on again makes eight new ones.
  t->Outline = false;
  t->Rebuild();
  EXPECT_TRUE(t->outlineObjects().empty());
  t->Outline = true;
  t->Rebuild();
  EXPECT_EQ(t->outlineObjects().size(), 8u);
}

TEST_F(TextFixture, OutlineAlphaFollowsTheWholeTextGradientAlphaKeys) {
  Text* t = MakeText("a");
  t->SetGradientData(Ramp("g"));
  t->SetIsGradientColor(true);
  t->Outline = true;
  t->OutlineColor = {1, 0, 0, 1};
  t->Rebuild();
  const auto& c = t->outlineMesh()->colors();
  EXPECT_EQ(c[0], engine::Color32(255, 0, 0, 255));
  // Alpha runs along the vertex index, not the position: vertex 2 of 4 gives 1 - 0.5 * 0.5 = 0.75,
  // and 0.75 * 255 = 191.25 is cut down to 191.
  EXPECT_EQ(c[2].a, static_cast<uint8_t>((1 - 0.5f * 2 / 4) * 255));  // lerp(1, 0.5, 2/4)
}

TEST_F(TextFixture, ShadowCopySitsAtItsOffsetAndComesBackAfterBeingTurnedOff) {
  Text* t = MakeText("a");
  t->Shadow = true;
  t->ShadowColor = {0, 0, 1, 1};
  t->Rebuild();
  ASSERT_NE(t->shadowObject(), nullptr);
  EXPECT_EQ(t->shadowObject()->GameObject()->name(), "Shadow");
  // x and y come from the default ShadowOffset; the depth 0.01 is half the 0.02 of an unshrunk
  // outline copy.
  EXPECT_EQ(t->shadowObject()->GameObject()->transform()->localPosition(),
            engine::Vector3(0.04f, -0.04f, 0.01f));
  EXPECT_EQ(t->shadowMesh()->colors()[0], engine::Color32(0, 0, 255, 255));
  t->Shadow = false;
  t->Rebuild();
  // The removed object goes away only once a frame has run, so the check needs this step.
  // shadowObject() itself stays non-null; it is its GameObject() that becomes null.
  app.Step();
  EXPECT_EQ(t->shadowObject()->GameObject(), nullptr);
  t->Shadow = true;
  t->Rebuild();
  EXPECT_NE(t->shadowObject()->GameObject(), nullptr);
}

TEST_F(TextFixture, HidingHidesEveryPieceAndARebuildKeepsTheTextOff) {
  Text* t = MakeText("a");
  t->Outline = true;
  t->Shadow = true;
  t->Rebuild();
  t->SetVisible(false);
  EXPECT_FALSE(t->enabled());
  for (const auto& o : t->outlineObjects()) EXPECT_FALSE(o->Renderer()->enabled());
  EXPECT_FALSE(t->shadowObject()->Renderer()->enabled());
  // This rebuild makes a non-empty text, which would normally be enabled, so the hidden state has
  // to be remembered across rebuilds.
  t->SetValue("b");
  EXPECT_FALSE(t->enabled());
  t->SetVisible(true);
  EXPECT_TRUE(t->enabled());
  // The shadow has a renderer of its own, so showing the text must switch it back on separately.
  EXPECT_TRUE(t->shadowObject()->Renderer()->enabled());
}

TEST_F(TextFixture, NewAlphaKeysRecolourTheSharedGradient) {
  auto g = Ramp("keys");
  Text* t = MakeText("a");
  t->SetGradientData(g);
  t->SetIsGradientColor(true);
  // The keys are written into the gradient linked to the record, so every text that uses this
  // record shares them. The mesh is recoloured without a Rebuild() call.
  t->SetGradientAlphaKeys({{0.2f, 0}, {0.2f, 1}});
  EXPECT_EQ(t->GetGradientAlphaKeys().size(), 2u);
  // Both keys hold 0.2, so the sampling position doesn't matter: 0.2 * 255 = 51.
  EXPECT_EQ(Col(t, 0).a, 51);
  EXPECT_FLOAT_EQ(Tarnwick::UI::RecordLinks::GetGradient(g.get())->alphaKeys()[0].alpha, 0.2f);
}

}  // namespace
