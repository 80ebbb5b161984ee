// The engine's network layer: started and stopped with the engine, it opens no socket.
#pragma once

namespace VelaNetwork {
bool Initialize();
void Uninitialize();
// How often the layer was started and stopped (each exactly once per run).
int StartCount();
int StopCount();
}  // namespace VelaNetwork
