// The engine's HTML log. This program configures no log file, so nothing is ever written; the calls
// stay so that the modules read as they log.
#include "engine/core/Vela.h"

namespace VelaLog {
void PrintTitle(const char*, ...) {}
void PrintBlue(const char*, ...) {}
void PrintRed(const char*, ...) {}
void PrintGreen(const char*, ...) {}
void PrintBold(const char*, ...) {}
void Print(const char*, ...) {}
void NewLine() {}
bool IsOpen() { return false; }
}  // namespace VelaLog
