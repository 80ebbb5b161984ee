// Placeholder until the pack file system lands.
#pragma once
namespace VelaFile {
bool Initialize();
void Uninitialize();
}  // namespace VelaFile
