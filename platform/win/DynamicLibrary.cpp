#include "platform/win/DynamicLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>

namespace plat::win {

std::string LibraryFileName(const char* windowsName) {
    std::string name = windowsName ? windowsName : "";
    std::replace(name.begin(), name.end(), '\\', '/');
    const size_t n = name.size();
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    if (n >= 4 && name[n - 4] == '.' && lower(name[n - 3]) == 'd' && lower(name[n - 2]) == 'l' &&
        lower(name[n - 1]) == 'l') {
        const size_t slash = name.rfind('/');
        const size_t stem = slash == std::string::npos ? 0 : slash + 1;
        name = name.substr(0, stem) + "lib" + name.substr(stem, n - 4 - stem) + ".so";
    }
    return name;
}

LibraryHandle LoadLibrary(const char* windowsName) {
    std::string file = LibraryFileName(windowsName);
    if (file.empty()) return nullptr;
    // A bare name would send dlopen searching the system's folders; the program means its own.
    if (file.find('/') == std::string::npos) file = "./" + file;
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(LibraryHandle library, const char* symbol) {
    if (!library || !symbol) return nullptr;
    return dlsym(library, symbol);
}

void FreeLibrary(LibraryHandle library) {
    if (library) dlclose(library);
}

LibraryHandle GetModuleHandle() {
    // The loader's handle for the program itself; asked once, as it stays the same.
    static const LibraryHandle program = dlopen(nullptr, RTLD_LAZY);
    return program;
}

}  // namespace plat::win
