/*
 * Creates screen-space sprites by handing MakeBatch a log title and a callback that runs the new
 * sprite's Create.
 */
#include "engine/graphics/CSprite2DManager.h"

#include "engine/graphics/BatchFactory.h"

CSprite2D* CSprite2DManager::Create(uint32_t capacity, uint32_t stages, bool sort) {
    return MakeBatch<CSprite2D>(this, "CSprite2D::Create",
                                [&](CSprite2D* b) { return b->Create(capacity, stages, sort); });
}
