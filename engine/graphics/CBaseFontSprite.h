// The glyph atlas of the font sprites: up to 32 sheet textures with one cell per character, a glyph
// map from Shift-JIS character codes to glyph records, and the records themselves. The atlas comes
// from LFD font data with its sheet images.
//
// LFD font data (little-endian):
//   0      4 bytes   "LFD" and a zero byte
//   4      u8        font size in pixels
//   5      u8        sheet count (at most 32)
//   6      u16       sheet width,  8  u16  sheet height
//   10     u16       glyph count
//   12     12,844 u16 glyph numbers, indexed by CharCodeToIndex; 0xFFFF = no glyph
//   25,700 32 bytes per sheet: its name, zero-padded (a name may fill all 32)
//   then   12 bytes per glyph: LfdGlyph
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/graphics/CDeviceObject.h"

class CTexture;

struct LfdHeader {
    char magic[4];
    uint8_t fontSize;
    uint8_t sheetCount;
    uint16_t sheetWidth;
    uint16_t sheetHeight;
    uint16_t glyphCount;
};
static_assert(sizeof(LfdHeader) == 12);

struct LfdGlyph {
    uint8_t sheet;  // kNoSheet: nothing to draw
    uint8_t leftBearing;
    uint8_t cellWidth;
    uint8_t rightBearing;
    uint16_t x1, y1, x2, y2;  // the cell in its sheet, right and bottom exclusive
};
static_assert(sizeof(LfdGlyph) == 12);

class CFont;

class CBaseFontSprite : public CDeviceObject {
  public:
    static constexpr uint32_t kMapEntries = 12844;
    static constexpr uint32_t kMaxSheets = 32;
    static constexpr uint32_t kSheetNameSize = 32;
    static constexpr uint32_t kMapOffset = sizeof(LfdHeader);
    static constexpr uint32_t kNamesOffset = kMapOffset + kMapEntries * 2;  // 25,700
    static constexpr uint16_t kNoGlyph = 0xFFFF;
    static constexpr uint8_t kNoSheet = 0xFF;

    // Why font data was refused.
    enum class LfdCheck {
        kOk,
        kNoData,          // no buffer
        kBadMagic,        // shorter than its head, or not "LFD\0"
        kTooManySheets,   // more than 32 sheets
        kTruncated,       // too short for the map, the sheet names and the glyph records
        kBadGlyphNumber,  // a map entry neither below the glyph count nor 0xFFFF
        kBadSheetNumber,  // a glyph's sheet neither below the sheet count nor 0xFF
    };
    // Checks font data in full before anything of it is used; *head (optional) receives its head.
    static LfdCheck CheckLFD(const void* data, size_t size, LfdHeader* head);
    static const char* LfdCheckText(LfdCheck check);

    // Sheet textures are never lost with the device (they restore themselves).
    void OnLostDevice() override {}
    void OnResetDevice() override {}

    // The map index of a character code (VelaChar::GetCode: one byte, or lead x 256 + trail), or 0xFFFF
    // when the code has none.
    virtual uint32_t CharCodeToIndex(uint32_t code) const;
    // Reads the whole file through the pack file system and loads it as LoadLFDMemory does.
    virtual bool LoadLFDFile(const char* fileName, const char* sheetSource, uint32_t kind);
    // Loads font data of `size` bytes. A sheet source beginning with "." is the extension of the sheet
    // image files ("<name><ext>"); any other names a LAG archive holding the sheets; null makes no
    // sheet textures. A sheet that cannot be loaded stays empty. Font data that breaks the format's
    // limits is refused whole (false, GetLoadError says why) and the atlas held before is kept.
    virtual bool LoadLFDMemory(const void* data, uint32_t size, const char* sheetSource, uint32_t kind);
    // Renders the atlas for the characters of `text` (Shift-JIS) with the font (a reference kept):
    // square power-of-two sheets of format kind 14, cells of the font size + 2 in rows, each glyph
    // drawn white (grey-edged when `antialias`). False without text or font, when a row cannot fit a
    // sheet or when a 32nd sheet would be needed.
    virtual bool BuildFromString(const char* text, CFont* font, bool antialias);
    // Builds again for another text with the same font and antialias flag; false without a font.
    virtual bool RebuildFromString(const char* text);
    // The bearings and cell width of the character at `text`; false (outputs untouched) when it has no
    // glyph. Each output may be null.
    virtual bool GetGlyph(const char* text, uint32_t* leftBearing, uint32_t* cellWidth,
                          uint32_t* rightBearing);
    virtual void GetFontSize(uint32_t* out);

    // The record of a character code, or null when it has none.
    const LfdGlyph* FindGlyph(uint32_t code) const;
    uint32_t GetSheetCount() const { return sheetCount_; }
    uint32_t GetSheetWidth() const { return sheetWidth_; }
    uint32_t GetSheetHeight() const { return sheetHeight_; }
    uint32_t GetGlyphCount() const { return glyphCount_; }
    uint32_t FontSize() const { return fontSize_; }
    CTexture* GetSheet(uint32_t sheet) const { return sheet < kMaxSheets ? sheets_[sheet] : nullptr; }
    // The reason of the last refused font data ("" after a successful load).
    const char* GetLoadError() const { return loadError_; }

  protected:
    explicit CBaseFontSprite(CBaseManager* manager);
    // Frees the glyph table and releases the sheets.
    ~CBaseFontSprite() override;

    CFont* GetFont() const { return font_; }
    // The glyph record of the map slot's glyph number, for a rendered or loaded atlas.
    const LfdGlyph* GlyphAt(uint32_t number) const { return number < glyphCount_ ? &glyphs_[number] : nullptr; }

  private:
    void Clear();
    void ReleaseFont();

    CFont* font_ = nullptr;  // only for atlases rendered from a font
    bool antialias_ = false;

    LfdGlyph* glyphs_ = nullptr;  // glyphCount_ records
    CTexture* sheets_[kMaxSheets] = {};
    uint16_t map_[kMapEntries];
    uint32_t sheetWidth_ = 0;
    uint32_t sheetHeight_ = 0;
    uint32_t sheetCount_ = 0;
    uint32_t fontSize_ = 0;
    uint32_t glyphCount_ = 0;
    const char* loadError_ = "";
};
