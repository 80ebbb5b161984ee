/*
 * Makes each 3-D line batch with MakeBatch, whose callback runs the batch's Create.
 */
#include "engine/graphics/CLine3DManager.h"

#include "engine/graphics/BatchFactory.h"

CLine3D* CLine3DManager::Create(uint32_t capacity) {
    return MakeBatch<CLine3D>(this, "CLine3D::Create", [&](CLine3D* b) { return b->Create(capacity); });
}
