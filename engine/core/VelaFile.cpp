#include "engine/core/VelaFile.h"
namespace VelaFile {
bool Initialize() { return true; }
void Uninitialize() {}
}  // namespace VelaFile
