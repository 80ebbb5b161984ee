// Loading a shared library at run time, as LoadLibrary, GetProcAddress and FreeLibrary do.
#pragma once

#include <string>

namespace plat::win {

using ModuleHandle = void*;

// The platform's file for a library name as the game writes it: a Windows name (".\Kantrel.dll")
// becomes the shared library beside the program ("<program folder>/libKantrel.so"). A relative name
// is taken from the program's folder, which is where the game means it (it makes that folder its
// current directory); an absolute name, or one already ending in ".so", keeps its folder and file.
std::string MapLibraryName(const char* name);

// Null when the library cannot be loaded.
ModuleHandle LoadLibrary(const char* name);
// Null when the library has no such symbol.
void* GetProcAddress(ModuleHandle module, const char* symbol);
// False for a null handle or when the system refuses.
bool FreeLibrary(ModuleHandle module);

}  // namespace plat::win
