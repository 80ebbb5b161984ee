/*
 * Forwards the sheet module's three calls to one file-local ManagerModule that holds the sheet
 * manager.
 */
#include "engine/graphics/VelaSheet.h"

#include "engine/graphics/CSheetManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaSheet {
namespace {
ManagerModule<CSheetManager> module;
}

bool Initialize() { return module.Initialize(); }
void Uninitialize() { module.Uninitialize(); }
CSheetManager* GetManager() { return module.Get(); }

}  // namespace VelaSheet
