#include "engine/models/VelaHierarchyModel.h"

#include "engine/graphics/CBaseObject.h"
#include "engine/models/CHierarchyAllocator.h"

namespace VelaHierarchyModel {

namespace {
std::vector<HierarchyEntry> table;
bool allocated = false;
CMatrix shared;
}  // namespace

bool Initialize() {
    if (!allocated) {
        table.assign(kDefaultEntries, HierarchyEntry{});
        shared.Identity();
        allocated = true;
    }
    return true;
}

void Uninitialize() {
    if (!allocated) return;
    for (uint32_t i = 0; i < table.size(); ++i) {
        table[i].references = 1;
        Release(static_cast<int32_t>(i));
    }
    table.clear();
    table.shrink_to_fit();
    allocated = false;
}

bool IsAllocated() { return allocated; }

uint32_t GetEntryCount() { return static_cast<uint32_t>(table.size()); }

HierarchyEntry* GetEntry(int32_t handle) {
    if (handle < 0 || static_cast<size_t>(handle) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(handle)];
}

const CMatrix& GetSharedMatrix() { return shared; }

bool Release(int32_t handle) {
    HierarchyEntry* e = GetEntry(handle);
    if (!e || !e->inUse) return false;
    if (e->references > 0) --e->references;
    if (e->references > 0) return true;
    CHierarchyAllocator allocator(0, 0);
    if (e->root) plat::d3dx::FrameDestroy(e->root, &allocator);
    if (e->object) e->object->Release();
    *e = HierarchyEntry{};
    return true;
}

}  // namespace VelaHierarchyModel
