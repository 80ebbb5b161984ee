// The sheet module: the one sheet manager, started and ended with the engine. The manager is reached
// only through the module.
#pragma once

class CSheetManager;

namespace VelaSheet {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing the sheets it still lists); nothing when it is absent.
void Uninitialize();
// The manager (null while absent).
CSheetManager* GetManager();

}  // namespace VelaSheet
