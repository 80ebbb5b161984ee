// One unturned quad on the sheet of a sprite slot: the shape in which the map chips, the background
// layers and the map-move fade queue their pictures (depth 32767, one texture stage).
#pragma once

#include <cstdint>

#include "engine/graphics/SpriteRect.h"

constexpr uint32_t kSlotQuadWhite = 0xFFFFFFFFu;
constexpr float kSlotQuadDepth = 32767.0f;

// White with the given alpha (0-255).
constexpr uint32_t SlotQuadAlpha(int32_t alpha) {
    return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
}

// Queues the quad on the slot's sprite; an empty slot (or one without texture) draws nothing.
void DrawSlotQuad(int32_t slot, const SpriteRect& dst, const SpriteRect& src, uint32_t colour);
