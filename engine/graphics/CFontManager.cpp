/*
 * Owns the font stack behind the manager's drawing calls. Push references a font and begins
 * drawing with it. Pop ends drawing and releases it. Every draw forward goes to the font on top.
 * Create makes fonts that join this manager's list.
 */
#include "engine/graphics/CFontManager.h"

#include <new>

#include "engine/core/Vela.h"

CFontManager::CFontManager(plat::gpu::Device* device, uint32_t capacity)
    : CBaseManager(device), capacity_(capacity), stack_(new (std::nothrow) CFont*[capacity]()) {
    // A failed allocation leaves capacity 0, so every later Push answers false.
    if (!stack_) capacity_ = 0;
}

CFontManager::~CFontManager() {
    while (top_ >= 0) Pop();
    delete[] stack_;
}

CFont* CFontManager::Create(const char* face, uint32_t size, bool italic, bool bold) {
    VelaLog::PrintBlue("CFont::Create");
    VelaLog::Print(" : ");
    auto* font = new (std::nothrow) CFont(this);
    if (font && font->Create(face, size, italic, bold)) {
        VelaLog::PrintGreen("Success!");
        VelaLog::NewLine();
        return font;
    }
    VelaLog::PrintRed("Failed!");
    VelaLog::NewLine();
    // A font that fails to create is released, which ends it unless someone else holds a
    // reference.
    if (font) font->Release();
    return nullptr;
}

bool CFontManager::Push(CFont* font, bool update) {
    // With capacity 16, the stack is full once top_ reaches 15.
    if (!font || top_ + 1 >= static_cast<int32_t>(capacity_)) return false;
    stack_[++top_] = font;
    font->AddRef();
    font->BeginDraw(update);
    return true;
}

void CFontManager::Pop() {
    if (top_ < 0) return;
    CFont* font = stack_[top_];
    // The slot is cleared before the release, so StackTop never sees a font that may have ended.
    stack_[top_--] = nullptr;
    font->EndDraw();
    font->Release();
}

// A glyph forward on an empty stack answers false, as a font's failed draw does: the -1 it was once
// given read as true, a glyph drawn, to every caller testing the answer.
bool CFontManager::DrawGlyph(int32_t x, int32_t y, uint32_t color, uint32_t code) {
    CFont* f = StackTop();
    return f && f->DrawGlyph(x, y, color, code);
}
bool CFontManager::DrawGlyphAntialias(int32_t x, int32_t y, uint32_t color, uint32_t code) {
    CFont* f = StackTop();
    return f && f->DrawGlyphAntialias(x, y, color, code);
}
int32_t CFontManager::DrawString(int32_t x, int32_t y, uint32_t color, const char* text) {
    CFont* f = StackTop();
    return f ? f->DrawString(x, y, color, text) : 0;
}
int32_t CFontManager::DrawStringAntialias(int32_t x, int32_t y, uint32_t color, const char* text) {
    CFont* f = StackTop();
    return f ? f->DrawStringAntialias(x, y, color, text) : 0;
}
int32_t CFontManager::DrawStringProportional(int32_t x, int32_t y, uint32_t color, const char* text) {
    CFont* f = StackTop();
    return f ? f->DrawStringProportional(x, y, color, text) : 0;
}
int32_t CFontManager::DrawStringProportionalAntialias(int32_t x, int32_t y, uint32_t color, const char* text) {
    CFont* f = StackTop();
    return f ? f->DrawStringProportionalAntialias(x, y, color, text) : 0;
}
