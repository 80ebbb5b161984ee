// The model manager, started with the graphics managers; this game creates no model.
#pragma once

namespace VelaModelEx {
bool Initialize();
void Uninitialize();
bool IsStarted();
}  // namespace VelaModelEx
