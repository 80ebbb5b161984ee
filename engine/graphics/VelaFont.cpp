/*
 * Holds the one font manager in a ManagerModule; initialization passes nothing beyond the device.
 */
#include "engine/graphics/VelaFont.h"

#include "engine/graphics/CFontManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaFont {
namespace {
ManagerModule<CFontManager> module;
}

bool Initialize() { return module.Initialize(); }
void Uninitialize() { module.Uninitialize(); }
CFontManager* GetManager() { return module.Get(); }

}  // namespace VelaFont
