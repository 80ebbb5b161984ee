// The screen-space font sprite, the game's text renderer: a glyph atlas with one 2-D sprite per sheet,
// into which the quads of that sheet's characters are queued. A whole text costs one draw call per
// sheet it uses. Made only by CFontSprite2DManager.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseFontSprite.h"
#include "engine/graphics/SpriteRect.h"

class CSprite2D;

class CFontSprite2D : public CBaseFontSprite {
  public:
    explicit CFontSprite2D(CBaseManager* manager);

    // Loads the atlas from LFD font data (LoadLFDFile) and gives every sheet a sprite of
    // `vertexCount` vertices and one texture stage with the sheet on it. False when the font data
    // cannot be loaded.
    virtual bool CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                                bool sort, uint32_t kind);
    // Renders the atlas for the characters of `text` with the font (BuildFromString) and gives every
    // sheet a sprite as CreateFromFile does. False when the atlas cannot be rendered.
    virtual bool Create(const char* text, uint32_t vertexCount, CFont* font, bool sort, bool antialias);
    // Renders the atlas again for another text with the same font and makes new sheet sprites.
    virtual bool Rebuild(const char* text, uint32_t vertexCount);
    // Single-byte characters advance a whole unit from now on instead of half of one.
    virtual void DisableHalfAdvance();
    // Gives every sheet sprite room for `vertexCount` vertices (emptying them).
    virtual void Resize(uint32_t vertexCount);
    // Begin, End and Rendering of every sheet sprite, in sheet order; Begin also keeps the character
    // spacing for the frame's fixed-pitch strings.
    virtual void Begin(int32_t spacing);
    virtual void End();
    virtual void Rendering();
    // Queue `text` (Shift-JIS) with its top-left corner at (x, y) in virtual-screen pixels, at depth z
    // (0-65535) in the colour (0xAARRGGBB): fixed pitch (a unit of font size + spacing, half a unit for
    // single-byte characters while half advance is on) or proportional (each glyph by its cell width).
    virtual void DrawString(const char* text, int32_t x, int32_t y, float z, uint32_t color);
    virtual void DrawStringProportional(const char* text, int32_t x, int32_t y, float z, uint32_t color);
    // Queue the glyph of the character at `text` into the rectangle `dst` (plain, turned by a 16-bit
    // angle about its centre, or turned about three axes). The character's byte length (1 or 2), or 0
    // when it has no glyph; a blank glyph (on no sheet) counts but draws nothing.
    virtual uint32_t DrawChar(const char* text, const SpriteRect* dst, float z, uint32_t color);
    virtual uint32_t DrawCharRotate(const char* text, const SpriteRect* dst, float z, uint32_t color,
                                    int32_t angle);
    virtual uint32_t DrawCharRotateXYZ(const char* text, const SpriteRect* dst, float z, uint32_t color,
                                       int32_t angleX, int32_t angleY, int32_t angleZ);
    // Where the pen ends after laying out `text` from (x, y) without drawing: out[0] = x (truncated
    // toward zero), out[1] = y. A line break counts font size + spacing when measuring fixed pitch.
    virtual void MeasureString(int32_t* out, const char* text, int32_t x, int32_t y);
    virtual void MeasureStringProportional(int32_t* out, const char* text, int32_t x, int32_t y);

    CSprite2D* GetSprite(uint32_t sheet) const { return sheet < kMaxSheets ? sprites_[sheet] : nullptr; }
    bool IsSorted() const { return sort_ != 0; }
    bool HasHalfAdvance() const { return halfAdvance_ != 0; }
    int32_t GetSpacing() const { return spacing_; }

  protected:
    // Releases the sheet sprites, then (the base) the glyph table and the sheets.
    ~CFontSprite2D() override;

  private:
    void ReleaseSprites();
    // A sprite of `vertexCount` vertices for every sheet, with the sheet on stage 0.
    void MakeSprites(uint32_t vertexCount, bool sort);
    // The glyph of the character at `text` and its byte length (0 when it has no glyph); *sprite is the
    // sprite to queue it on, null when there is nothing to draw.
    uint32_t CharGlyph(const char* text, const LfdGlyph** glyph, CSprite2D** sprite) const;

    uint8_t sort_ = 0;
    uint8_t halfAdvance_ = 1;
    int32_t spacing_ = 0;
    CSprite2D* sprites_[kMaxSheets] = {};
};
