/*
 * Holds a font-sprite glyph atlas, filled either by rendering a CFont into new sheet textures or
 * by loading LFD font data with its sheet images. Both paths go through Clear and then set the
 * sheet sizes and counts, the map from character slots to glyph numbers, and the glyph table.
 * FindGlyph and GetGlyph read these through CharCodeToIndex. Loading runs CheckLFD over the whole
 * buffer before anything is cleared, so refused data leaves the previous atlas in place; rendering
 * clears first. A rendered atlas keeps a reference to its font for RebuildFromString.
 */
#include "engine/graphics/CBaseFontSprite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/VelaChar.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaReport.h"
#include "engine/graphics/CFont.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaTexture.h"

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads one 12-byte record byte by byte in the file's little-endian order, so the result does not
// depend on the host's struct layout or alignment.
LfdGlyph ReadGlyph(const uint8_t* p) {
    LfdGlyph g;
    g.sheet = p[0];
    g.leftBearing = p[1];
    g.cellWidth = p[2];
    g.rightBearing = p[3];
    g.x1 = U16(p + 4);
    g.y1 = U16(p + 6);
    g.x2 = U16(p + 8);
    g.y2 = U16(p + 10);
    return g;
}

}  // namespace

CBaseFontSprite::CBaseFontSprite(CBaseManager* manager) : CDeviceObject(manager) {
    // Every slot starts as kNoGlyph, so FindGlyph finds nothing before a build or load.
    std::fill(map_, map_ + kMapEntries, kNoGlyph);
}

CBaseFontSprite::~CBaseFontSprite() {
    Clear();
    ReleaseFont();
}

void CBaseFontSprite::ReleaseFont() {
    if (font_) font_->Release();
    font_ = nullptr;
}

bool CBaseFontSprite::BuildFromString(const char* text, CFont* font, bool antialias) {
    if (!text || !font) return false;
    // The new reference is taken before the old one is dropped. When `font` is the font already
    // held, as RebuildFromString passes it, releasing first could drop its last reference.
    font->AddRef();
    ReleaseFont();
    font_ = font;
    antialias_ = antialias;
    Clear();
    loadError_ = "";
    // One record per map slot is the most a build can need, since a slot is given a glyph only
    // once. Every record starts with no sheet.
    glyphs_ = static_cast<LfdGlyph*>(Vela::MemoryAlloc(kMapEntries * sizeof(LfdGlyph)));
    if (!glyphs_) return false;
    for (uint32_t i = 0; i < kMapEntries; ++i) glyphs_[i].sheet = kNoSheet;

    const uint32_t size = font->GetSize();
    const uint32_t cell = size + 2;
    const uint64_t area = uint64_t{std::strlen(text)} * cell * cell;
    // The smallest power-of-two square that holds every cell, then capped by the device's limits.
    // For font size 16 and 100 characters: cell 18, area 32,400, side 256 (128 squared is only
    // 16,384), giving 14 rows of 18 pixels.
    uint64_t side = 1;
    while (side * side < area) side <<= 1;
    Vela3D::DeviceCaps caps{};
    Vela3D::GetDeviceCaps(&caps);
    sheetWidth_ = static_cast<uint32_t>(std::min<uint64_t>(side, caps.maxTextureWidth));
    sheetHeight_ = static_cast<uint32_t>(std::min<uint64_t>(side, caps.maxTextureHeight));
    fontSize_ = size;
    const uint32_t rows = sheetHeight_ / cell;
    // A sheet lower than one cell would take a new sheet for every character until the last one.
    if (rows == 0) return false;
    sheets_[0] = VelaTexture::Create(sheetWidth_, sheetHeight_, 14);
    if (!sheets_[0]) return false;
    sheetCount_ = 1;
    std::vector<uint32_t> cursors(rows, 0);  // each row's x cursor
    uint32_t row = 0;
    bool ok = true;
    for (const char* p = text; *p && ok;) {
        uint16_t code = 0;
        p += VelaChar::Read(p, &code);
        const uint32_t index = CharCodeToIndex(code);
        for (;;) {
            font->SetTarget(sheets_[sheetCount_ - 1]);
            font->BeginDraw(false);
            int32_t left = 0, right = 0;
            // The cell is the glyph's width plus a one-pixel margin on each side; the glyph is
            // drawn at +1, +1 inside it.
            const uint32_t w = font->GetGlyphMetrics(code, &left, nullptr, &right) + 2;
            // A glyph that does not fit ends the current draw and moves to the next row of the
            // same sheet. The loop starts over, so the next attempt sets the target and begins
            // drawing again.
            if (cursors[row] + w >= sheetWidth_) {
                font->EndDraw();
                if (++row < rows) continue;
                // The rows are full: a new sheet, from its first row.
                if (sheetCount_ + 1 >= kMaxSheets) {
                    ok = false;
                    break;
                }
                // The new sheet is the same size as the first, and every row cursor restarts at 0.
                sheets_[sheetCount_] = VelaTexture::Create(sheetWidth_, sheetHeight_, 14);
                if (!sheets_[sheetCount_]) {
                    ok = false;
                    break;
                }
                ++sheetCount_;
                row = 0;
                std::fill(cursors.begin(), cursors.end(), 0u);
                continue;
            }
            // A character with no slot, or one already drawn, takes no cell. The glyph number is
            // the next free record.
            if (index < kMapEntries && map_[index] == kNoGlyph) {
                map_[index] = static_cast<uint16_t>(glyphCount_);
                const int32_t top = static_cast<int32_t>(row * cell);
                if (antialias) {
                    font->DrawGlyphAntialias(static_cast<int32_t>(cursors[row]) + 1, top + 1, 0xFFFFFFFF, code);
                } else {
                    font->DrawGlyph(static_cast<int32_t>(cursors[row]) + 1, top + 1, 0xFFFFFFFF, code);
                }
                LfdGlyph& g = glyphs_[glyphCount_++];
                g.sheet = static_cast<uint8_t>(sheetCount_ - 1);
                g.leftBearing = static_cast<uint8_t>(left);
                g.cellWidth = static_cast<uint8_t>(w);
                g.rightBearing = static_cast<uint8_t>(right);
                g.x1 = static_cast<uint16_t>(cursors[row]);
                g.y1 = static_cast<uint16_t>(top);
                g.x2 = static_cast<uint16_t>(cursors[row] + w);
                g.y2 = static_cast<uint16_t>(top + static_cast<int32_t>(cell));
                cursors[row] += w;
            }
            font->EndDraw();
            break;
        }
    }
    // The font keeps no sheet of this atlas as its target.
    font->SetTarget(nullptr);
    if (!ok) return false;
    // UpdateTexture is called once per sheet, after all drawing, and only when every character was
    // placed.
    for (uint32_t s = 0; s < sheetCount_; ++s) sheets_[s]->UpdateTexture();
    return true;
}

bool CBaseFontSprite::RebuildFromString(const char* text) {
    CFont* font = font_;
    if (!font) return false;
    // The font outlives the rebuild: BuildFromString takes its own reference before this one goes.
    font->AddRef();
    const bool ok = BuildFromString(text, font, antialias_);
    font->Release();
    return ok;
}

void CBaseFontSprite::Clear() {
    // Frees whatever either path built. All 32 sheet pointers are nulled and the map is reset, so
    // the next build or load starts from an empty atlas. The font reference is left as it is.
    Vela::MemoryFree(glyphs_);
    glyphs_ = nullptr;
    for (CTexture*& sheet : sheets_) {
        VelaTexture::Release(sheet);
        sheet = nullptr;
    }
    std::fill(map_, map_ + kMapEntries, kNoGlyph);
    sheetWidth_ = sheetHeight_ = sheetCount_ = fontSize_ = glyphCount_ = 0;
}

CBaseFontSprite::LfdCheck CBaseFontSprite::CheckLFD(const void* data, size_t size, LfdHeader* head) {
    if (!data) return LfdCheck::kNoData;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (size < sizeof(LfdHeader) || std::memcmp(bytes, "LFD", 4) != 0) return LfdCheck::kBadMagic;
    LfdHeader h;
    std::memcpy(h.magic, bytes, 4);
    h.fontSize = bytes[4];
    h.sheetCount = bytes[5];
    h.sheetWidth = U16(bytes + 6);
    h.sheetHeight = U16(bytes + 8);
    h.glyphCount = U16(bytes + 10);
    if (head) *head = h;
    if (h.sheetCount > kMaxSheets) return LfdCheck::kTooManySheets;
    // The names follow the map at 25,700, and the records follow the names. Two sheets and 100
    // glyphs need at least 25,700 + 64 + 1,200 = 26,964 bytes.
    const size_t recordsAt = kNamesOffset + size_t{kSheetNameSize} * h.sheetCount;
    // This length check comes before the two loops below because they read the map, which ends at
    // 25,700, and the first byte of each record. Both lie inside this length.
    if (size < recordsAt + sizeof(LfdGlyph) * h.glyphCount) return LfdCheck::kTruncated;
    for (uint32_t i = 0; i < kMapEntries; ++i) {
        const uint16_t g = U16(bytes + kMapOffset + 2 * i);
        if (g != kNoGlyph && g >= h.glyphCount) return LfdCheck::kBadGlyphNumber;
    }
    for (uint32_t i = 0; i < h.glyphCount; ++i) {
        // Only the sheet byte of each record is checked; bearings and coordinates are taken as
        // they are.
        const uint8_t sheet = bytes[recordsAt + sizeof(LfdGlyph) * i];
        if (sheet != kNoSheet && sheet >= h.sheetCount) return LfdCheck::kBadSheetNumber;
    }
    return LfdCheck::kOk;
}

const char* CBaseFontSprite::LfdCheckText(LfdCheck check) {
    switch (check) {
        case LfdCheck::kOk:
            return "";
        case LfdCheck::kNoData:
            return "no font data";
        case LfdCheck::kBadMagic:
            return "not LFD font data (no \"LFD\" head)";
        case LfdCheck::kTooManySheets:
            return "more than 32 sheets";
        case LfdCheck::kTruncated:
            return "font data cut short before the end of its map, sheet names or glyph records";
        case LfdCheck::kBadGlyphNumber:
            return "the glyph map names a glyph beyond the glyph count";
        case LfdCheck::kBadSheetNumber:
            return "a glyph lies on a sheet beyond the sheet count";
    }
    return "unknown";
}

uint32_t CBaseFontSprite::CharCodeToIndex(uint32_t code) const {
    if (code > 0xFFFF) return kNoGlyph;
    // The lead bytes 0x81-0x9F, 0xE0-0xEE and 0xFA-0xFC packed into one table after the single bytes.
    // Codes that no Shift-JIS character has may share a slot with a real one (0xFF with 0x8140).
    uint32_t index = kNoGlyph;
    if (code <= 0x00FF) {
        index = code;
    } else if (code >= 0x8041 && code <= 0x9FFF) {
        index = code - 0x8041;
    } else if (code >= 0xC082 && code <= 0xEEFF) {
        index = code - 0xC082;
    } else if (code >= 0xEF00 && code <= 0xFC4F) {
        index = code - 0xCA23;
    }
    return index < kMapEntries ? index : kNoGlyph;
}

bool CBaseFontSprite::LoadLFDFile(const char* fileName, const char* sheetSource, uint32_t kind) {
    void* data = nullptr;
    uint32_t size = 0;
    // Nothing is read when the name is null. The buffer is freed right after LoadLFDMemory, which
    // copies what it keeps out of it.
    if (!fileName || !VelaFile::Load(fileName, &data, &size)) {
        loadError_ = "font data file not found";
        return false;
    }
    const bool ok = LoadLFDMemory(data, size, sheetSource, kind);
    Vela::MemoryFree(data);
    // A damaged-file report is made only when the load failed with a reason set.
    if (!ok && loadError_ && *loadError_) VelaReport::DamagedFile(fileName, loadError_);
    return ok;
}

bool CBaseFontSprite::LoadLFDMemory(const void* data, uint32_t size, const char* sheetSource, uint32_t kind) {
    // Every count and number is checked before use: the map and the records index the tables that
    // drawing reads without further checks.
    LfdHeader head{};
    const LfdCheck check = CheckLFD(data, size, &head);
    if (check != LfdCheck::kOk) {
        loadError_ = LfdCheckText(check);
        VelaLog::PrintRed("LFD: %s", loadError_);
        return false;
    }
    LfdGlyph* glyphs = nullptr;
    // The table is allocated before Clear, so running out of memory also keeps the previous atlas.
    // A font with no glyphs keeps a null table.
    if (head.glyphCount) {
        glyphs = static_cast<LfdGlyph*>(Vela::MemoryAlloc(uint32_t{sizeof(LfdGlyph)} * head.glyphCount));
        if (!glyphs) {
            loadError_ = "out of memory";
            return false;
        }
    }
    Clear();
    loadError_ = "";
    const auto* bytes = static_cast<const uint8_t*>(data);
    fontSize_ = head.fontSize;
    sheetCount_ = head.sheetCount;
    sheetWidth_ = head.sheetWidth;
    sheetHeight_ = head.sheetHeight;
    glyphCount_ = head.glyphCount;

    const bool fromFiles = sheetSource && sheetSource[0] == '.';
    // A font has sheets for every character of the code page, and a scene draws from few of them:
    // each is decoded when first drawn.
    constexpr auto kDecode = CTextureManager::Decode::kOnFirstUse;
    for (uint32_t s = 0; s < sheetCount_; ++s) {
        // One byte longer than the name field, so a name that fills all 32 bytes is still
        // terminated.
        char name[kSheetNameSize + 1] = {};
        std::memcpy(name, bytes + kNamesOffset + kSheetNameSize * s, kSheetNameSize);
        if (!sheetSource) continue;
        if (fromFiles) {
            char file[VelaFile::kMaxPath];
            std::snprintf(file, sizeof file, "%s%s", name, sheetSource);
            sheets_[s] = VelaTexture::CreateFromFile(file, kind, 0, kDecode);
        } else {
            sheets_[s] = VelaTexture::CreateFromLAG(sheetSource, name, kind, kDecode);
        }
    }

    // Every entry was already checked to be 0xFFFF or below the glyph count, so drawing can index
    // the records directly.
    for (uint32_t i = 0; i < kMapEntries; ++i) map_[i] = U16(bytes + kMapOffset + 2 * i);
    const uint8_t* records = bytes + kNamesOffset + kSheetNameSize * sheetCount_;
    for (uint32_t i = 0; i < glyphCount_; ++i) glyphs[i] = ReadGlyph(records + sizeof(LfdGlyph) * i);
    glyphs_ = glyphs;
    return true;
}

const LfdGlyph* CBaseFontSprite::FindGlyph(uint32_t code) const {
    const uint32_t index = CharCodeToIndex(code);
    if (index >= kMapEntries) return nullptr;
    const uint16_t g = map_[index];
    // 0xFFFF never passes this test, since the glyph count is at most 0xFFFF.
    return g < glyphCount_ ? &glyphs_[g] : nullptr;
}

bool CBaseFontSprite::GetGlyph(const char* text, uint32_t* leftBearing, uint32_t* cellWidth,
                               uint32_t* rightBearing) {
    if (!text) return false;
    const LfdGlyph* g = FindGlyph(VelaChar::GetCode(text));
    if (!g) return false;
    if (leftBearing) *leftBearing = g->leftBearing;
    if (cellWidth) *cellWidth = g->cellWidth;
    if (rightBearing) *rightBearing = g->rightBearing;
    return true;
}

// Either the font size from the LFD head or the CFont's size at build time.
void CBaseFontSprite::GetFontSize(uint32_t* out) {
    if (out) *out = fontSize_;
}
