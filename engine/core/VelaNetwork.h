// The engine's network layer: started and stopped with the engine. No operation of this program
// opens, binds or connects a socket; what remains is the start and stop and the layer's error texts,
// a table from the socket layer's error codes to Japanese texts and the last error's text.
#pragma once

#include <cstddef>

namespace VelaNetwork {

constexpr size_t kLastErrorBytes = 1024;

bool Initialize();
void Uninitialize();
// How often the layer was started and stopped (each exactly once per run).
int StartCount();
int StopCount();

// The text (UTF-8) for a socket-layer error code: the table's own, "ホストが見つからない" for any
// other code above 10059, and a plain "unknown error" text for any other code.
const char* GetErrorText(int code);
// Keeps the code's text, in Shift-JIS and cut to the 1,024-byte buffer, as the last error.
void SetLastError(int code);
// The last error's text (Shift-JIS); empty until an error was set, and again after a start.
const char* GetLastErrorText();

}  // namespace VelaNetwork
