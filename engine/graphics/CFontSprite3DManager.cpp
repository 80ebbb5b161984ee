/*
 * Makes world-space font sprites through MakeBatch, with a callback that runs the matching
 * CFontSprite3D set-up and returns whether it worked.
 */
#include "engine/graphics/CFontSprite3DManager.h"

#include "engine/graphics/BatchFactory.h"

CFontSprite3D* CFontSprite3DManager::Create(const char* text, uint32_t vertexCount, CFont* font,
                                            bool antialias) {
    return MakeBatch<CFontSprite3D>(this, "CFontSprite3D::Create", [&](CFontSprite3D* f) {
        return f->Create(text, vertexCount, font, antialias);
    });
}

CFontSprite3D* CFontSprite3DManager::CreateFromFile(const char* fileName, const char* sheetSource,
                                                    uint32_t vertexCount, uint32_t kind) {
    // CreateFromFile passes the same label text as Create does.
    return MakeBatch<CFontSprite3D>(this, "CFontSprite3D::Create", [&](CFontSprite3D* f) {
        return f->CreateFromFile(fileName, sheetSource, vertexCount, kind);
    });
}
