#include "engine/graphics/CFontSprite3DManager.h"

#include "engine/graphics/BatchFactory.h"

CFontSprite3D* CFontSprite3DManager::CreateFromFile(const char* fileName, const char* sheetSource,
                                                    uint32_t vertexCount, uint32_t kind) {
    return MakeBatch<CFontSprite3D>(this, "CFontSprite3D::Create", [&](CFontSprite3D* f) {
        return f->CreateFromFile(fileName, sheetSource, vertexCount, kind);
    });
}
