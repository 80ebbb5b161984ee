// Makes and lists the screen-space font sprites. Font sprites hold no device resources of their own
// (their sprites and sheets restore themselves), so device loss passes them by.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager.h"
#include "engine/graphics/CFontSprite2D.h"

class CFontSprite2DManager : public CBaseManager {
  public:
    using CBaseManager::CBaseManager;

    // A font sprite from LFD font data and its sheets (CFontSprite2D::CreateFromFile), with one
    // reference for the caller; null when it cannot be made (nothing of it stays listed).
    // A font sprite whose atlas is rendered from the font for the characters of `text`.
    virtual CFontSprite2D* Create(const char* text, uint32_t vertexCount, CFont* font, bool sort, bool antialias);
    virtual CFontSprite2D* CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                                          bool sort, uint32_t kind);
};
