// Makes and lists the sheets and shares those of files and LAG entries by name, as the texture
// manager shares its textures.
#pragma once

#include <cstdint>

#include "engine/graphics/CBaseManager.h"
#include "engine/graphics/CSheet.h"

class CSheetManager : public CBaseManager {
  public:
    using CBaseManager::CBaseManager;

    // The first listed sheet of that name (without regard to case) with a reference added, or null.
    virtual CSheet* Find(const char* name);
    // Null when the file cannot be found; a sheet already cut under the same resolved path comes back
    // with a reference added.
    virtual CSheet* CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey);
    // Never shared; the data (from Vela::MemoryAlloc) is freed whatever happens.
    virtual CSheet* CreateFromMemory(void* data, uint32_t size, uint32_t kind, uint32_t colorKey);
    // Shared under "<resolved archive path>[<entry>]".
    virtual CSheet* CreateFromLAG(const char* archive, const char* entry, uint32_t kind);
};
