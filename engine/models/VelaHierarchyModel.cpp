/*
 * Holds hierarchy model entries in a fixed slot table beside one shared matrix; Release tears down
 * an entry's frame tree and object at its last reference.
 */
#include "engine/models/VelaHierarchyModel.h"

#include "engine/graphics/CBaseObject.h"
#include "engine/models/CHierarchyAllocator.h"
#include "engine/models/ModelSlotTable.h"

namespace VelaHierarchyModel {

namespace {
ModelSlotTable<HierarchyEntry> table;
CMatrix shared;
}  // namespace

bool Initialize() {
    // Set only while the table is not yet allocated, so a repeated Initialize leaves the matrix as
    // it is.
    if (!table.IsAllocated()) shared.Identity();
    table.Allocate(kDefaultEntries);
    return true;
}

void Uninitialize() { table.Free(Release); }

bool IsAllocated() { return table.IsAllocated(); }

uint32_t GetEntryCount() { return table.Count(); }

HierarchyEntry* GetEntry(int32_t handle) { return table.Get(handle); }

const CMatrix& GetSharedMatrix() { return shared; }

bool Release(int32_t handle) {
    HierarchyEntry* e = GetEntry(handle);
    if (!e || !e->inUse) return false;
    if (e->references > 0) --e->references;
    // Unlike the grid table, Release returns true even while references remain.
    if (e->references > 0) return true;
    CHierarchyAllocator allocator(0, 0);
    if (e->root) plat::d3dx::FrameDestroy(e->root, &allocator);
    if (e->object) e->object->Release();
    *e = HierarchyEntry{};
    return true;
}

}  // namespace VelaHierarchyModel
