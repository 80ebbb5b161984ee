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

}  // namespace plat::win
