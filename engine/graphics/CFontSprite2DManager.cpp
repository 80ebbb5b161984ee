/*
 * Makes screen-space font sprites through MakeBatch, handing it a callback that runs the matching
 * CFontSprite2D set-up on the new object and returns whether that set-up worked.
 */
#include "engine/graphics/CFontSprite2DManager.h"

#include "engine/graphics/BatchFactory.h"

CFontSprite2D* CFontSprite2DManager::Create(const char* text, uint32_t vertexCount, CFont* font, bool sort,
                                            bool antialias) {
    return MakeBatch<CFontSprite2D>(this, "CFontSprite2D::Create", [&](CFontSprite2D* f) {
        return f->Create(text, vertexCount, font, sort, antialias);
    });
}

CFontSprite2D* CFontSprite2DManager::CreateFromFile(const char* fileName, const char* sheetSource,
                                                    uint32_t vertexCount, bool sort, uint32_t kind) {
    // CreateFromFile passes the same label text as Create does.
    return MakeBatch<CFontSprite2D>(this, "CFontSprite2D::Create", [&](CFontSprite2D* f) {
        return f->CreateFromFile(fileName, sheetSource, vertexCount, sort, kind);
    });
}
