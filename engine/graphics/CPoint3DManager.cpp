/*
 * Makes each 3-D point batch with MakeBatch, whose callback runs the batch's Create.
 */
#include "engine/graphics/CPoint3DManager.h"

#include "engine/graphics/BatchFactory.h"

CPoint3D* CPoint3DManager::Create(uint32_t capacity) {
    return MakeBatch<CPoint3D>(this, "CPoint3D::Create", [&](CPoint3D* b) { return b->Create(capacity); });
}
