// The model table the engine starts and stops with its modules; this game creates no model.
#pragma once

namespace VelaHierarchyModel {
constexpr unsigned kDefaultEntries = 64;
bool Initialize();
void Uninitialize();
bool IsAllocated();
}  // namespace VelaHierarchyModel
