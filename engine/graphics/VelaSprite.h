// The 2-D sprite module: plain functions over the one sprite manager, through which the game makes,
// fills and draws every sprite. Create and release and the device-loss hooks take the module lock;
// the per-sprite functions take none and do nothing for a null sprite, so a slot whose load failed
// stays harmless.
#pragma once

#include <cstdint>

#include "engine/graphics/SpriteRect.h"

class CSprite2D;
class CSprite2DManager;
class CTexture;

namespace VelaSprite {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing what it still lists); nothing when it is absent.
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
// A sprite of `capacity` vertices (six per quad) with `stages` texture stages, sorted by depth or
// kept in the order queued; null when it cannot be made (also without a manager).
CSprite2D* Create(uint32_t capacity, uint32_t stages, bool sort);
// Drops one reference; null is ignored.
void Release(CSprite2D* sprite);
// Passed on to every listed sprite; they apply to quads queued afterwards.
void SetZoom(bool on, float centerX, float centerY, float scale);
void SetPerspective(bool on, float centerX, float centerY, float strength);
void SetTexture(CSprite2D* sprite, uint32_t stage, CTexture* texture);
// Empties the batch for a new frame.
void Begin(CSprite2D* sprite);
// Hands the queued quads to the device.
void End(CSprite2D* sprite);
// Draws them with the stages' textures and the current blending (between begin and end of scene).
void Rendering(CSprite2D* sprite);
void DrawSquare(CSprite2D* sprite, const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                uint32_t stages);
void DrawSquareRotate(CSprite2D* sprite, const SpriteRect* dst, float z, const SpriteRect* src,
                      uint32_t color, int32_t angle, uint32_t stages, float pivotX, float pivotY);
// The manager (null while absent).
CSprite2DManager* GetManager();

}  // namespace VelaSprite
