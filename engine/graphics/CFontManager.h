// Makes and lists the fonts, and keeps the font stack: a pushed font is drawing (BeginDraw) until it
// is popped, and the manager's drawing operations go to the font on top.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager.h"
#include "engine/graphics/CFont.h"

class CFontManager : public CBaseManager {
  public:
    static constexpr uint32_t kDefaultCapacity = 16;

    CFontManager(plat::gpu::Device* device, uint32_t capacity = kDefaultCapacity);
    ~CFontManager() override;

    // A font of the face (Shift-JIS), cell height, italic and bold, with one reference for the caller;
    // null when it cannot be made.
    virtual CFont* Create(const char* face, uint32_t size, bool italic, bool bold);
    // Puts the font on top (a reference added) and begins drawing with it; a full stack or a null
    // font changes nothing (false).
    virtual bool Push(CFont* font, bool update);
    // Ends drawing with the top font and releases it; an empty stack changes nothing.
    virtual void Pop();
    // The top font's operations; with an empty stack the glyphs answer false and the strings 0 (no
    // width drawn, so a caller adding it keeps its pen where it was).
    virtual bool DrawGlyph(int32_t x, int32_t y, uint32_t color, uint32_t code);
    virtual bool DrawGlyphAntialias(int32_t x, int32_t y, uint32_t color, uint32_t code);
    virtual int32_t DrawString(int32_t x, int32_t y, uint32_t color, const char* text);
    virtual int32_t DrawStringAntialias(int32_t x, int32_t y, uint32_t color, const char* text);
    virtual int32_t DrawStringProportional(int32_t x, int32_t y, uint32_t color, const char* text);
    virtual int32_t DrawStringProportionalAntialias(int32_t x, int32_t y, uint32_t color, const char* text);

    // The font on top (null when empty) and the stack's depth.
    CFont* StackTop() const { return top_ >= 0 ? stack_[top_] : nullptr; }
    int32_t Depth() const { return top_ + 1; }

  private:
    uint32_t capacity_;
    int32_t top_ = -1;
    CFont** stack_;
};
