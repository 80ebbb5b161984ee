// The world-space font sprite: a glyph atlas with one 3-D sprite per sheet. Text is laid out in its
// own plane, centred across its longest line, and placed and oriented by a transform object (a
// camera's gives text that faces the viewer). Made only by CFontSprite3DManager.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseFontSprite.h"

class CSprite3D;
class CStyle;

class CFontSprite3D : public CBaseFontSprite {
  public:
    explicit CFontSprite3D(CBaseManager* manager);

    // The largest number of bytes on one line of `text`, a tab counting 4.
    virtual uint32_t GetMaxLineLength(const char* text);
    // Loads the atlas from LFD font data and gives every sheet a world-space sprite of `vertexCount`
    // vertices and one texture stage with the sheet on it. False when the font data cannot be loaded.
    virtual bool CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                                uint32_t kind);
    // Renders the atlas for the characters of `text` with the font and gives every sheet a world-space
    // sprite as CreateFromFile does; Rebuild renders it again for another text.
    virtual bool Create(const char* text, uint32_t vertexCount, CFont* font, bool antialias);
    virtual bool Rebuild(const char* text, uint32_t vertexCount);
    // Begin, End and Rendering of every sheet sprite, in sheet order.
    virtual void Begin();
    virtual void End();
    virtual void Rendering();
    // Queue `text` (Shift-JIS), `height` world units per font size, placed at the style's position and
    // oriented by the style turned half a turn about its up axis: fixed pitch or by cell width.
    virtual void DrawString(const char* text, const CStyle* style, float height, uint32_t color);
    virtual void DrawStringProportional(const char* text, const CStyle* style, float height, uint32_t color);

    CSprite3D* GetSprite(uint32_t sheet) const { return sheet < kMaxSheets ? sprites_[sheet] : nullptr; }

  protected:
    // Releases the sheet sprites, then (the base) the glyph table and the sheets.
    ~CFontSprite3D() override;

  private:
    void ReleaseSprites();
    void MakeSprites(uint32_t vertexCount);
    void Draw(const char* text, const CStyle* style, float height, uint32_t color, bool proportional);

    CSprite3D* sprites_[kMaxSheets] = {};
};
