// A font that draws text straight into the pixels of a texture or of the back buffer: glyph bitmaps
// (1-bit, or 65-level grey for the targets that take alpha) from the platform's font stand-in,
// written into the locked target in its own pixel format. The source of the glyph atlases that font
// sprites render at run time. Made by CFontManager.
#pragma once

#include <cstdint>

#include "engine/graphics/CDeviceObject.h"
#include "platform/gdi/GdiContext.h"

class CTexture;

class CFont : public CDeviceObject {
  public:
    // One edge of a blit: a rectangle (right and bottom exclusive) of a bitmap with its row pitch.
    struct BlitRect {
        int32_t left, top, right, bottom;
        int32_t pitch;
        void* bits;
    };

    // Grey level (0-64) to alpha: 0 for 0, 4 x level - 1 above (3, 7, ... 251, 255).
    static uint8_t GreyAlpha(uint32_t level);

    using CDeviceObject::CDeviceObject;

    // The font holds no device resources: nothing to drop or rebuild.
    void OnLostDevice() override {}
    void OnResetDevice() override {}

    // The face (Shift-JIS), the cell height in pixels, italic and bold.
    virtual bool Create(const char* face, uint32_t size, bool italic, bool bold);
    // The code's bitmap (plat::gdi::kGgoBitmap or kGgoGray8Bitmap) into the glyph buffer; its size in
    // bytes, 0 for a blank glyph, plat::gdi::kGdiError when there is none or it does not fit.
    virtual uint32_t GetGlyphOutline(uint32_t code, plat::gdi::GlyphMetrics* metrics, bool grey);
    virtual bool LockTarget(void** bits, uint32_t* pitch, uint32_t* format, uint32_t* width, uint32_t* height);
    virtual void UnlockTarget();
    // The 1-bit blitters write only where the glyph has ink; pixels without ink keep their value.
    virtual void BlitX1R5G5B5(const BlitRect& dest, const BlitRect& source, uint32_t color);
    virtual void BlitR5G6B5(const BlitRect& dest, const BlitRect& source, uint32_t color);
    virtual void BlitA4R4G4B4(const BlitRect& dest, const BlitRect& source, uint32_t color);
    virtual void BlitA8R8G8B8(const BlitRect& dest, const BlitRect& source, uint32_t color);
    // The grey blitters write the whole black box: level 0 gives alpha 0.
    virtual void BlitGrayA4R4G4B4(const BlitRect& dest, const BlitRect& source, uint32_t color);
    virtual void BlitGrayA8R8G8B8(const BlitRect& dest, const BlitRect& source, uint32_t color);
    // Pulls the destination inside 0..width x 0..height, moving the source edges alike; false when
    // nothing is left.
    virtual bool ClipRect(BlitRect* dest, BlitRect* source, int32_t width, int32_t height);
    // Draws into the texture from now on (a reference kept); null draws into the back buffer.
    virtual void SetTarget(CTexture* target);
    virtual bool DrawGlyph(int32_t x, int32_t y, uint32_t color, uint32_t code);
    virtual bool DrawGlyphAntialias(int32_t x, int32_t y, uint32_t color, uint32_t code);
    // Each returns the width drawn (the final pen x - x).
    virtual int32_t DrawString(int32_t x, int32_t y, uint32_t color, const char* text);
    virtual int32_t DrawStringAntialias(int32_t x, int32_t y, uint32_t color, const char* text);
    virtual int32_t DrawStringProportional(int32_t x, int32_t y, uint32_t color, const char* text);
    virtual int32_t DrawStringProportionalAntialias(int32_t x, int32_t y, uint32_t color, const char* text);
    // The ABC widths of the code (width the larger of B and the grey black box); the black-box width.
    virtual uint32_t GetGlyphMetrics(uint32_t code, int32_t* leftBearing, uint32_t* width, int32_t* rightBearing);
    // Brackets every glyph and string operation; `update` uploads a texture target after each draw.
    virtual void BeginDraw(bool update);
    virtual void EndDraw();
    // The pen's end on the last line.
    virtual int32_t MeasureString(const char* text);
    virtual uint32_t GetSize() const { return size_; }

    bool IsDrawing() const { return drawing_ != 0; }
    bool IsGreyCapable() const { return greyCapable_ != 0; }
    const plat::gdi::TextMetrics& GetTextMetrics() const { return metrics_; }
    CTexture* GetTarget() const { return target_; }

  protected:
    ~CFont() override;

  private:
    struct Locked {
        void* bits;
        uint32_t pitch, format, width, height;
    };
    // One glyph into a locked target at (x, y); the grey form only for grey-capable targets.
    void DrawLocked(const Locked& target, int32_t x, int32_t y, uint32_t color, uint32_t code, bool grey);
    int32_t DrawText(int32_t x, int32_t y, uint32_t color, const char* text, bool grey, bool proportional);
    int32_t CharWidth(uint32_t code, plat::gdi::AbcWidths* abc);

    plat::gdi::Context* context_ = nullptr;  // while drawing
    plat::gdi::Font* font_ = nullptr;
    plat::gdi::Font* previousFont_ = nullptr;
    plat::gdi::TextMetrics metrics_{};
    uint32_t size_ = 0;
    CTexture* target_ = nullptr;
    uint8_t* glyphBuffer_ = nullptr;  // size x size x 4 bytes
    uint32_t glyphBufferSize_ = 0;
    uint8_t drawing_ = 0;
    uint8_t greyCapable_ = 0;
    uint8_t update_ = 0;
};
