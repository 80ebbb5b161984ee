/*
 * Creates world-space sprites by handing MakeBatch a log title and a callback running the sprite's
 * Create.
 */
#include "engine/graphics/CSprite3DManager.h"

#include "engine/graphics/BatchFactory.h"

CSprite3D* CSprite3DManager::Create(uint32_t capacity, uint32_t stages) {
    return MakeBatch<CSprite3D>(this, "CSprite3D::Create",
                                [&](CSprite3D* b) { return b->Create(capacity, stages); });
}
