// Makes and lists the world-space font sprites.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager.h"
#include "engine/graphics/CFontSprite3D.h"

class CFontSprite3DManager : public CBaseManager {
  public:
    using CBaseManager::CBaseManager;

    // A world-space font sprite from LFD font data and its sheets, with one reference for the caller;
    // null when it cannot be made (nothing of it stays listed).
    // A world-space font sprite whose atlas is rendered from the font for the characters of `text`.
    virtual CFontSprite3D* Create(const char* text, uint32_t vertexCount, CFont* font, bool antialias);
    virtual CFontSprite3D* CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                                          uint32_t kind);
};
