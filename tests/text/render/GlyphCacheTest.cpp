// A label whose glyphs are already in the font's atlas rebuilds without asking FreeType
// for anything. The FreeType imports of the program and of every library it loaded (the
// font library is linked in, or loaded as a shared library of its own) are pointed at
// counting wrappers (their GOT entries are rewritten at start-up), which forward to
// FreeType itself.
#include <dlfcn.h>
#include <elf.h>
#include <ft2build.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

#include "engine/GameObject.h"
#include "support/TestSupport.h"
#include "text/component/Text.h"
#include "text/component/TextData.h"

namespace {

std::atomic<int> gLoads{0};
std::atomic<int> gRenders{0};

using LoadGlyphFn = FT_Error (*)(FT_Face, FT_UInt, FT_Int32);
using RenderGlyphFn = FT_Error (*)(FT_GlyphSlot, FT_Render_Mode);

template <typename F>
F Real(const char* name) {
  void* p = dlsym(RTLD_DEFAULT, name);
  F f;
  std::memcpy(&f, &p, sizeof f);
  return f;
}

FT_Error CountingLoadGlyph(FT_Face face, FT_UInt glyph, FT_Int32 flags) {
  static const auto real = Real<LoadGlyphFn>("FT_Load_Glyph");
  ++gLoads;
  return real(face, glyph, flags);
}

FT_Error CountingRenderGlyph(FT_GlyphSlot slot, FT_Render_Mode mode) {
  static const auto real = Real<RenderGlyphFn>("FT_Render_Glyph");
  ++gRenders;
  return real(slot, mode);
}

struct Hook {
  const char* symbol;
  void* replacement;
  int patched = 0;
};

// Rewrites the GOT slots of one loaded library that import the hooked symbols.
void PatchRelocations(ElfW(Addr) base, const ElfW(Rela) * rela, size_t bytes, const ElfW(Sym) * symtab,
                      const char* strtab, Hook* hooks, int hookCount) {
  const long page = sysconf(_SC_PAGESIZE);
  for (size_t i = 0; i < bytes / sizeof(ElfW(Rela)); ++i) {
    const char* name = strtab + symtab[ELF64_R_SYM(rela[i].r_info)].st_name;
    for (int h = 0; h < hookCount; ++h) {
      if (std::strcmp(name, hooks[h].symbol) != 0) continue;
      auto* slot = reinterpret_cast<void**>(base + rela[i].r_offset);
      auto pageStart = reinterpret_cast<uintptr_t>(slot) & ~static_cast<uintptr_t>(page - 1);
      // The slot may sit in the read-only-after-relocation segment.
      if (mprotect(reinterpret_cast<void*>(pageStart), static_cast<size_t>(page), PROT_READ | PROT_WRITE) !=
          0)
        continue;
      *slot = hooks[h].replacement;
      ++hooks[h].patched;
    }
  }
}

struct HookRequest {
  const char* skip;  // a part of the name of the one library left alone: FreeType itself
  Hook* hooks;
  int count;
};

int PatchLibrary(dl_phdr_info* info, size_t, void* data) {
  auto* req = static_cast<HookRequest*>(data);
  if (!info->dlpi_name || std::strstr(info->dlpi_name, req->skip) != nullptr) return 0;
  const ElfW(Addr) base = info->dlpi_addr;
  for (int p = 0; p < info->dlpi_phnum; ++p) {
    if (info->dlpi_phdr[p].p_type != PT_DYNAMIC) continue;
    const ElfW(Sym)* symtab = nullptr;
    const char* strtab = nullptr;
    const ElfW(Rela)* jmprel = nullptr;
    const ElfW(Rela)* rela = nullptr;
    size_t jmprelSize = 0, relaSize = 0;
    // The loader usually relocates these in place; where it does not, they are offsets.
    auto at = [base](ElfW(Addr) v) { return v < base ? v + base : v; };
    for (auto* d = reinterpret_cast<ElfW(Dyn)*>(base + info->dlpi_phdr[p].p_vaddr); d->d_tag != DT_NULL;
         ++d) {
      switch (d->d_tag) {
        case DT_SYMTAB:
          symtab = reinterpret_cast<const ElfW(Sym)*>(at(d->d_un.d_ptr));
          break;
        case DT_STRTAB:
          strtab = reinterpret_cast<const char*>(at(d->d_un.d_ptr));
          break;
        case DT_JMPREL:
          jmprel = reinterpret_cast<const ElfW(Rela)*>(at(d->d_un.d_ptr));
          break;
        case DT_PLTRELSZ:
          jmprelSize = d->d_un.d_val;
          break;
        case DT_RELA:
          rela = reinterpret_cast<const ElfW(Rela)*>(at(d->d_un.d_ptr));
          break;
        case DT_RELASZ:
          relaSize = d->d_un.d_val;
          break;
        default:
          break;
      }
    }
    if (!symtab || !strtab) continue;
    if (jmprel) PatchRelocations(base, jmprel, jmprelSize, symtab, strtab, req->hooks, req->count);
    if (rela) PatchRelocations(base, rela, relaSize, symtab, strtab, req->hooks, req->count);
  }
  return 0;
}

// Installed before any test runs: every glyph the font code loads or renders is counted.
const bool kHooked = [] {
  Hook hooks[] = {{"FT_Load_Glyph", reinterpret_cast<void*>(&CountingLoadGlyph)},
                  {"FT_Render_Glyph", reinterpret_cast<void*>(&CountingRenderGlyph)}};
  HookRequest req{"libfreetype", hooks, 2};
  dl_iterate_phdr(&PatchLibrary, &req);
  return hooks[0].patched > 0 && hooks[1].patched > 0;
}();

}  // namespace

namespace {

using Tarnwick::UI::Text;

struct Calls {
  int loads, renders;
  uint64_t atlasVersion;
};

class GlyphCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kHooked) << "the program's FreeType imports were not found";
    font = Tarnwick::UI::TextData::Instance().FindFont("DejaVuSans");
    ASSERT_NE(font, nullptr);
    text = engine::GameObject::Create("Label")->AddComponent<Text>();
    text->SetFont(font);
    text->SetRichText(true);
    text->SetLineBreaking(true);
    text->SetBoundary({6, 4});
    text->SetScale(0.3f);
  }
  Calls Now() const { return {gLoads.load(), gRenders.load(), font->atlas().version()}; }

  testing_support::HeadlessApp app{""};
  std::shared_ptr<engine::Font> font;
  Text* text = nullptr;
};

const char* kLabel = "The <c=red>runner</c> leaps <b>every</b> beat of the <s=1.5>drum</s>";

TEST_F(GlyphCache, RebuildingCachedGlyphsCallsNoFreeTypeAndLeavesTheAtlasAlone) {
  Calls before = Now();
  text->SetValue(kLabel);
  Calls built = Now();
  // The wrappers must see the first build, or the zero counts below would prove nothing.
  ASSERT_GT(built.renders, before.renders);
  ASSERT_NE(built.atlasVersion, before.atlasVersion);
  ASSERT_GT(text->info().size(), 30u);

  text->Rebuild();
  // The same glyphs at the same sizes and styles, rearranged and recoloured.
  text->SetValue("The <c=blue>drum</c> <b>every</b> leaps of the <s=1.5>runner</s> beat");
  text->SetValue(kLabel);
  text->SetColor({0.2f, 0.8f, 0.4f, 1});
  Calls after = Now();
  EXPECT_EQ(after.loads, built.loads);
  EXPECT_EQ(after.renders, built.renders);
  EXPECT_EQ(after.atlasVersion, built.atlasVersion);
}

TEST_F(GlyphCache, GlyphsNotYetCachedAreRasterisedOnceThenReused) {
  const int baseQuality = text->Quality();
  text->SetValue("Hello");
  struct Case {
    const char* what;
    const char* value;
    int quality;  // the pixel size glyphs are rasterised at; size tags only scale them
  };
  // Each brings glyphs the atlas lacks: by character, by pixel size, by style.
  const Case cases[] = {
      {"a new character", "Hello \xCE\xA9", baseQuality},  // Omega
      {"a new pixel size", "Hello", baseQuality + 7},
      {"bold", "<b>Hello</b>", baseQuality},
  };
  auto show = [&](const char* value, int quality) {
    text->SetQuality(quality);
    text->SetValue(value);
  };
  for (const Case& c : cases) {
    Calls before = Now();
    show(c.value, c.quality);
    Calls first = Now();
    EXPECT_GT(first.renders, before.renders) << c.what;
    EXPECT_NE(first.atlasVersion, before.atlasVersion) << c.what;
    show("Hello", baseQuality);
    show(c.value, c.quality);
    Calls again = Now();
    EXPECT_EQ(again.loads, first.loads) << c.what;
    EXPECT_EQ(again.renders, first.renders) << c.what;
    EXPECT_EQ(again.atlasVersion, first.atlasVersion) << c.what;
  }
}

}  // namespace
