// The screen-space font-sprite module: plain functions over the one font-sprite manager, through which
// the game makes its fonts and draws its text. Creation and release take the module lock, and inside
// it the sprite and texture module locks, always in that order; the per-object functions take none
// and do nothing (or give 0) for a null font sprite, so a font that failed to load stays harmless.
#pragma once

#include <cstdint>

class CFontSprite2D;
class CFontSprite2DManager;

namespace VelaFontSprite {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing the font sprites it still lists); nothing when it is absent.
void Uninitialize();
// A font sprite from LFD font data with its sheets ("<sheet name><sheetExtension>"), each sheet's
// sprite holding `vertexCount` vertices; null when the font data cannot be loaded (or without a
// manager). `unused` is accepted and not passed on.
CFontSprite2D* CreateFromFile(const char* fileName, const char* sheetExtension, uint32_t unused,
                              uint32_t vertexCount, bool sort, uint32_t kind);
// Drops one reference; nothing for null or once the manager has ended.
void Release(CFontSprite2D* font);
// The bearings and cell width of the first character of `text`; 0 for a null font sprite or a
// character without glyph.
uint32_t GetGlyph(CFontSprite2D* font, const char* text, uint32_t* leftBearing, uint32_t* cellWidth,
                  uint32_t* rightBearing);
void Begin(CFontSprite2D* font, int32_t spacing);
void End(CFontSprite2D* font);
void Rendering(CFontSprite2D* font);
void DrawString(CFontSprite2D* font, const char* text, int32_t x, int32_t y, float z, uint32_t color);
// The manager (null while absent).
CFontSprite2DManager* GetManager();

}  // namespace VelaFontSprite
