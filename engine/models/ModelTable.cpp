/*
 * Gets and frees the table's block through the engine allocator; the block's contents are not set
 * here.
 */
#include "engine/models/ModelTable.h"

#include <cstdint>

#include "engine/core/Vela.h"

bool ModelTable::Allocate(unsigned entries) {
    if (!table_) {
        table_ = static_cast<Entry*>(Vela::MemoryAlloc(static_cast<uint32_t>(sizeof(Entry) * entries)));
    }
    return table_ != nullptr;
}

void ModelTable::Free() {
    if (!table_) return;
    Vela::MemoryFree(table_);
    table_ = nullptr;
}
