// The font module: the one font manager (with its stack of 16 fonts), started and ended with the
// engine. The manager is reached only through the module.
#pragma once

class CFontManager;

namespace VelaFont {

bool Initialize();
// Destroys the manager: the stack is emptied, the fonts it still lists are released.
void Uninitialize();
CFontManager* GetManager();

}  // namespace VelaFont
