#include "engine/models/VelaGridModel.h"

#include "engine/core/Vela.h"

namespace VelaGridModel {

namespace {
// An entry holds a model object pointer and its reference count.
struct Entry {
    void* model;
    int refs;
};
Entry* g_table = nullptr;
}  // namespace

bool Initialize() {
    if (!g_table) g_table = static_cast<Entry*>(Vela::MemoryAlloc(sizeof(Entry) * kDefaultEntries));
    return g_table != nullptr;
}

void Uninitialize() {
    if (!g_table) return;
    Vela::MemoryFree(g_table);
    g_table = nullptr;
}

bool IsAllocated() { return g_table != nullptr; }

}  // namespace VelaGridModel
