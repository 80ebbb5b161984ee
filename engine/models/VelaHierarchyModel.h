// The hierarchy model table: models held as frame hierarchies built and destroyed through
// CHierarchyAllocator. Handles are entry indices (-1: none). The engine starts and ends the table;
// this game fills no entry (a loader must set the in-use flag, a reference count of 1 and the fields
// below).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CMatrix.h"
#include "platform/d3dx/XMesh.h"

class CBaseObject;

namespace VelaHierarchyModel {

constexpr unsigned kDefaultEntries = 64;

struct HierarchyEntry {
    uint8_t inUse = 0;
    uint32_t references = 0;
    CBaseObject* object = nullptr;      // held with one reference
    plat::d3dx::Frame* root = nullptr;  // built through CHierarchyAllocator
    std::vector<uint8_t> allocation;
};

// The table of kDefaultEntries entries and the shared matrix at identity.
bool Initialize();
// Every entry released whatever its count, then the table freed.
void Uninitialize();
bool IsAllocated();
uint32_t GetEntryCount();
HierarchyEntry* GetEntry(int32_t handle);
const CMatrix& GetSharedMatrix();
// Drops one reference: false for -1 or an entry not in use, else true (the entry freed and cleared
// at the last reference).
bool Release(int32_t handle);

}  // namespace VelaHierarchyModel
