#include "engine/models/VelaHierarchyModel.h"

#include "engine/models/ModelTable.h"

namespace VelaHierarchyModel {

namespace {
ModelTable table;
}

bool Initialize() { return table.Allocate(kDefaultEntries); }
void Uninitialize() { table.Free(); }
bool IsAllocated() { return table.IsAllocated(); }

}  // namespace VelaHierarchyModel
