// The LFD font-data loader on arbitrary bytes: whatever it accepts, every glyph that a code reaches lies
// inside the glyph table and on an existing sheet (or none), and laying out text over it stays in
// bounds. The tail of the input doubles as the text laid out.
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/graphics/CBaseFontSprite.h"
#include "engine/graphics/FontLayout.h"

namespace {

class FuzzAtlas : public CBaseFontSprite {
  public:
    FuzzAtlas() : CBaseFontSprite(nullptr) {}
};

struct Bounds {
    uint32_t sheets;
};

void CheckQuad(void* ctx, const FontLayout::Quad& q) {
    if (q.sheet >= static_cast<const Bounds*>(ctx)->sheets) __builtin_trap();
}

void CheckQuad3D(void* ctx, const FontLayout::Quad3D& q) {
    if (q.sheet >= static_cast<const Bounds*>(ctx)->sheets) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzAtlas* atlas = new FuzzAtlas;
    const bool accepted = atlas->LoadLFDMemory(data, static_cast<uint32_t>(size), nullptr, 14);
    const bool checked = CBaseFontSprite::CheckLFD(data, size, nullptr) == CBaseFontSprite::LfdCheck::kOk;
    if (accepted != checked) __builtin_trap();
    if (accepted) {
        const uint32_t glyphCount = atlas->GetGlyphCount();
        const uint32_t sheets = atlas->GetSheetCount();
        if (sheets > CBaseFontSprite::kMaxSheets) __builtin_trap();
        for (uint32_t code = 0; code <= 0xFFFF; ++code) {
            const LfdGlyph* g = atlas->FindGlyph(code);
            if (!g) continue;
            if (glyphCount == 0) __builtin_trap();
            if (g->sheet != CBaseFontSprite::kNoSheet && g->sheet >= sheets) __builtin_trap();
        }
        const size_t tail = size < 64 ? size : 64;
        const std::string text(reinterpret_cast<const char*>(data + size - tail), tail);
        Bounds bounds{sheets};
        for (auto mode : {FontLayout::Mode::kDraw, FontLayout::Mode::kDrawProportional,
                          FontLayout::Mode::kMeasure, FontLayout::Mode::kMeasureProportional}) {
            FontLayout::Run(*atlas, text.c_str(), 0, 0, 2, true, mode, &CheckQuad, &bounds);
        }
        FontLayout::Run3D(*atlas, text.c_str(), 16.0f, false, &CheckQuad3D, &bounds);
        FontLayout::Run3D(*atlas, text.c_str(), 16.0f, true, &CheckQuad3D, &bounds);
        uint32_t left = 0, width = 0, right = 0;
        atlas->GetGlyph(text.c_str(), &left, &width, &right);
    }
    atlas->Release();
    return 0;
}
