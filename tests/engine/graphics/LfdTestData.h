// LFD font data for tests, written byte by byte from the format's table (apart from the engine's reader
// and the font tool's writer), and a bare atlas object to load it into.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics/CBaseFontSprite.h"

namespace fonttest {

struct GlyphSpec {
    uint32_t code;  // the Shift-JIS character code it is mapped from (0: unmapped)
    uint8_t sheet, left, width, right;
    uint16_t x1, y1, x2, y2;
};

struct LfdSpec {
    uint8_t fontSize = 16;
    uint16_t sheetWidth = 64, sheetHeight = 64;
    std::vector<std::string> sheets;  // names; longer than 32 bytes are cut
    std::vector<GlyphSpec> glyphs;
};

inline void PutU16(std::vector<uint8_t>& d, size_t at, uint16_t v) {
    d[at] = static_cast<uint8_t>(v & 0xFF);
    d[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The map slot of a code by the format's rule, written out independently of the engine.
inline int Slot(uint32_t code) {
    if (code <= 0xFF) return static_cast<int>(code);
    if (code >= 0x8041 && code <= 0x9FFF) return static_cast<int>(code - 0x8041);
    if (code >= 0xC082 && code <= 0xEEFF) return static_cast<int>(code - 0xC082);
    if (code >= 0xEF00 && code <= 0xFC4E) return static_cast<int>(code - 0xCA23);
    return -1;
}

inline std::vector<uint8_t> BuildLfd(const LfdSpec& s) {
    const size_t names = 25700;
    const size_t records = names + 32 * s.sheets.size();
    std::vector<uint8_t> d(records + 12 * s.glyphs.size(), 0);
    std::memcpy(d.data(), "LFD", 4);
    d[4] = s.fontSize;
    d[5] = static_cast<uint8_t>(s.sheets.size());
    PutU16(d, 6, s.sheetWidth);
    PutU16(d, 8, s.sheetHeight);
    PutU16(d, 10, static_cast<uint16_t>(s.glyphs.size()));
    for (size_t i = 0; i < 12844; ++i) PutU16(d, 12 + 2 * i, 0xFFFF);
    for (size_t i = 0; i < s.sheets.size(); ++i)
        std::memcpy(&d[names + 32 * i], s.sheets[i].data(), std::min<size_t>(32, s.sheets[i].size()));
    for (size_t i = 0; i < s.glyphs.size(); ++i) {
        const GlyphSpec& g = s.glyphs[i];
        const int slot = Slot(g.code);
        if (g.code && slot >= 0) PutU16(d, 12 + 2 * static_cast<size_t>(slot), static_cast<uint16_t>(i));
        const size_t at = records + 12 * i;
        d[at] = g.sheet;
        d[at + 1] = g.left;
        d[at + 2] = g.width;
        d[at + 3] = g.right;
        PutU16(d, at + 4, g.x1);
        PutU16(d, at + 6, g.y1);
        PutU16(d, at + 8, g.x2);
        PutU16(d, at + 10, g.y2);
    }
    return d;
}

// Character codes of the fixture font.
constexpr uint32_t kA = 0x41;
constexpr uint32_t kSpace = 0x20;
constexpr uint32_t kKanaA = 0xB1;        // half-width katakana
constexpr uint32_t kHiraganaA = 0x82A0;  // "あ"
constexpr uint32_t kWideSpace = 0x8140;  // full-width space: a glyph on no sheet
constexpr uint32_t kLastKanji = 0xFC4B;  // the last code with a slot

// A font of the given size on two sheets: "A" and the half-width "ｱ" on sheet 0, "あ" on sheet 1, a
// space with a cell of its own, a full-width space on no sheet and the last code of the table.
inline LfdSpec FixtureFont(uint8_t size = 16) {
    LfdSpec s;
    s.fontSize = size;
    s.sheets = {"fix_0", "fix_1"};
    s.glyphs = {
        {kA, 0, 1, 8, 1, 0, 0, 8, 18},
        {kSpace, 0, 0, 5, 0, 40, 0, 45, 18},
        {kKanaA, 0, 0, 8, 0, 30, 0, 38, 18},
        {kHiraganaA, 1, 2, 14, 0, 10, 20, 24, 38},
        {kWideSpace, 0xFF, 0, 16, 0, 0, 0, 0, 0},
        {kLastKanji, 1, 1, 15, 0, 30, 20, 45, 38},
    };
    return s;
}

// The bare atlas (no sheet sprites), made without a manager.
class TestAtlas : public CBaseFontSprite {
  public:
    TestAtlas() : CBaseFontSprite(nullptr) {}
    bool Load(const std::vector<uint8_t>& data, const char* sheetSource = nullptr, uint32_t kind = 14) {
        return LoadLFDMemory(data.data(), static_cast<uint32_t>(data.size()), sheetSource, kind);
    }
};

// Owns one reference of an engine object for a test's scope.
template <class T>
struct Held {
    T* p;
    explicit Held(T* object) : p(object) {}
    ~Held() {
        if (p) p->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* operator->() const { return p; }
};

}  // namespace fonttest
