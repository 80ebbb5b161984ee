// Loading shared libraries at run time, in the shape of LoadLibrary / GetProcAddress / FreeLibrary.
// A Windows-style name ("<folder>\<name>.dll") is mapped to this platform's file name for the same
// library, "<folder>/lib<name>.so"; a name without the ".dll" suffix is used as it is.
#pragma once

#include <string>

namespace plat::win {

using LibraryHandle = void*;

std::string LibraryFileName(const char* windowsName);
// Null when the library cannot be found or loaded.
LibraryHandle LoadLibrary(const char* windowsName);
// Null when the library does not export `symbol`.
void* GetProcAddress(LibraryHandle library, const char* symbol);
void FreeLibrary(LibraryHandle library);
// The running program's own module, the program's instance: never null, the same for the whole run.
// GetProcAddress looks names up in it and in the libraries the program started with; it is never
// freed.
LibraryHandle GetModuleHandle();

}  // namespace plat::win
