#include "engine/models/VelaGridModel.h"

#include "engine/models/ModelTable.h"

namespace VelaGridModel {

namespace {
ModelTable table;
}

bool Initialize() { return table.Allocate(kDefaultEntries); }
void Uninitialize() { table.Free(); }
bool IsAllocated() { return table.IsAllocated(); }

}  // namespace VelaGridModel
